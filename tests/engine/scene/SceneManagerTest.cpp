/*
 * Exercises scene loading, object lookup, template instantiation and transforms, each test with a
 * Runtime of its own. An asynchronous load progresses only when the test calls Step, whereas
 * LoadSceneNow and Instantiate give results that can be used at once. The Marker component records
 * how often Awake ran and which value it saw, so the tests can tell whether an object was fully
 * built before it was woken.
 */
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"

using namespace engine;

namespace {

class Marker : public Component {
public:
    int awakeCount = 0;
    // Starts at -1 so that three cases stay apart: Awake never ran (-1), Awake ran before value
    // was set (0), and Awake ran after the template set it (7).
    int valueSeenInAwake = -1;
    int value = 0;
    void Awake() override {
        ++awakeCount;
        valueSeenInAwake = value;
    }
};

}  // namespace

TEST(SceneManager, AsyncLoadIsReadyOnALaterFrame) {
    Runtime runtime;
    runtime.Scenes().RegisterScene("Menu", [](Scene& s) { s.CreateObject("MenuRoot"); });
    runtime.Scenes().RegisterScene("PlayerBase", [](Scene& s) { s.CreateObject("Player"); });
    runtime.Scenes().LoadSceneNow("Menu");

    auto progress = runtime.Scenes().LoadSceneAsync("PlayerBase");
    EXPECT_FALSE(progress->isDone);
    // The first step leaves the load pending and the menu in place; the second completes it and
    // swaps the scenes. Code that needs the new scene has to wait for isDone rather than count on
    // the next frame.
    runtime.Step(0.016f);
    EXPECT_FALSE(progress->isDone);
    EXPECT_NE(runtime.Scenes().Find("MenuRoot"), nullptr);
    runtime.Step(0.016f);
    EXPECT_TRUE(progress->isDone);
    EXPECT_EQ(runtime.Scenes().Find("MenuRoot"), nullptr);  // Single replaces the menu
    EXPECT_NE(runtime.Scenes().Find("Player"), nullptr);
}

TEST(SceneManager, AdditiveLoadAndUnload) {
    Runtime runtime;
    runtime.Scenes().RegisterScene("PlayerBase", [](Scene& s) { s.CreateObject("Player"); });
    runtime.Scenes().RegisterScene("Dungeon1", [](Scene& s) { s.CreateObject("Portal"); });
    runtime.Scenes().LoadSceneNow("PlayerBase");
    runtime.Scenes().LoadScene("Dungeon1", LoadSceneMode::Additive);
    runtime.Step(0.016f);
    EXPECT_NE(runtime.Scenes().Find("Player"), nullptr);
    // Taken while the scene is still loaded, so that its emptiness after the unload proves the
    // object itself is gone, not merely that a lookup by name fails.
    ObjectRef<SceneObject> portal(runtime.Scenes().Find("Portal"));
    ASSERT_TRUE(portal);
    EXPECT_EQ(runtime.Scenes().ActiveScene()->Name(), "PlayerBase");

    runtime.Scenes().UnloadScene("Dungeon1");
    runtime.Step(0.016f);
    EXPECT_FALSE(portal);
    EXPECT_NE(runtime.Scenes().Find("Player"), nullptr);
    EXPECT_EQ(runtime.Scenes().LoadedScenes().size(), 1u);
}

TEST(SceneManager, FindMatchesExactNamesOfActiveObjectsOnly) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& inventory = scene.CreateObject("_InventoryManager");
    scene.CreateObject("_InventoryManagerOld").SetActive(false);
    SceneObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    EXPECT_EQ(runtime.Scenes().Find("_InventoryManager"), &inventory);
    EXPECT_EQ(runtime.Scenes().Find("_inventorymanager"), nullptr);
    EXPECT_EQ(runtime.Scenes().Find("Hidden"), nullptr);
}

TEST(SceneManager, TagsFindObjects) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& player = scene.CreateObject("Player");
    player.SetTag("Player");
    scene.CreateObject("Slime").SetTag("Enemy");
    scene.CreateObject("Bat").SetTag("Enemy");
    EXPECT_EQ(runtime.Scenes().FindWithTag("Player"), &player);
    EXPECT_EQ(runtime.Scenes().FindAllWithTag("Enemy").size(), 2u);
    EXPECT_TRUE(player.CompareTag("Player"));
}

TEST(SceneManager, TemplateTreeIsBuiltBeforeAwake) {
    Runtime runtime;
    runtime.Scenes().LoadSceneNow("Test");
    // The builder runs for each Instantiate call, so a and b get separate trees. Waking waits for
    // the builder: had Awake run inside AddComponent, valueSeenInAwake would be 0 and not 7.
    ObjectTemplate loot{"Loot", [](SceneObject& root) {
                            auto& marker = root.AddComponent<Marker>();
                            marker.value = 7;  // a field set after AddComponent is visible in Awake
                            root.CreateChild("Shadow");
                        }};
    SceneObject& a = runtime.Scenes().Instantiate(loot, Vec3{3, 4, 0});
    SceneObject& b = runtime.Scenes().Instantiate(loot, Vec3{5, 6, 0});
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.GetComponent<Marker>()->awakeCount, 1);
    EXPECT_EQ(a.GetComponent<Marker>()->valueSeenInAwake, 7);
    EXPECT_EQ(a.transform().Position(), (Vec3{3, 4, 0}));
    EXPECT_NE(a.FindChild("Shadow"), nullptr);
}

TEST(SceneManager, AddComponentOutsideABuildAwakesAtOnce) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    // With no template being built there is nothing to wait for, so Awake has already run when
    // AddComponent returns. Fields set after this line would come too late for it.
    auto& marker = scene.CreateObject("A").AddComponent<Marker>();
    EXPECT_EQ(marker.awakeCount, 1);
}

TEST(Transform, WorldPositionComposesThroughParents) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& parent = scene.CreateObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    SceneObject& child = parent.CreateChild("Child");
    child.transform().SetLocalPosition({1, 1, 0});
    // The local position is scaled by the parent and then offset: x is 10 + 2 * 1 = 12 and y is 0
    // + 2 * 1 = 2.
    EXPECT_EQ(child.transform().Position(), (Vec3{12, 2, 0}));
    child.transform().SetPosition({0, 0, 0});
    // Setting a world position solves the same formula backwards: x is (0 - 10) / 2 = -5.
    EXPECT_EQ(child.transform().LocalPosition(), (Vec3{-5, 0, 0}));

    child.SetParent(nullptr);  // keeps its world position
    EXPECT_EQ(child.transform().Position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST(RectTransform, AnchoredPositionIsRelativeToTheAnchors) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().LoadSceneNow("Test");
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddRectTransform().sizeDelta = {1920, 1080};
    SceneObject& corner = canvas.CreateChild("TopRight");
    RectTransform& rect = *corner.rectTransform();
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.pivot = {1, 1};
    rect.sizeDelta = {100, 50};
    rect.SetAnchoredPosition({-10, -10});
    // Anchors at (1, 1) mean the canvas's top right corner, which is (960, 540) from its centre.
    // Adding the anchored position of (-10, -10) gives (950, 530).
    EXPECT_EQ(corner.transform().LocalPosition(), (Vec3{950, 530, 0}));
    // The pivot (1, 1) puts the position at the element's own top right corner, so it covers x
    // from 850 to 950 and y from 480 to 530. The second point fails on x alone.
    EXPECT_TRUE(rect.ContainsWorldPoint({900, 500}));
    EXPECT_FALSE(rect.ContainsWorldPoint({800, 500}));

    // The element keeps its corner when the canvas changes size.
    canvas.rectTransform()->sizeDelta = {1280, 720};
    // Half the new size minus the offset: 640 - 10 = 630 and 360 - 10 = 350. Nothing was called on
    // the corner object in between, so its position follows the parent's size by itself.
    EXPECT_EQ(corner.transform().LocalPosition(), (Vec3{630, 350, 0}));

    SceneObject& fill = canvas.CreateChild("Fill");
    fill.rectTransform()->StretchToParent();
    EXPECT_EQ(fill.rectTransform()->Size(), (Vec2{1280, 720}));
}
