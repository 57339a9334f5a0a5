/*
 * Turns the pointer callbacks an object receives into text entries, so a test can check which
 * objects got which events and in what order. Several recorders append to one vector, which puts
 * events of different objects into a single sequence. Drag and drop data is also kept in public
 * fields for checks that need values.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace uitest {

/// Writes every pointer event it receives into a shared journal as "Name.Event".
class EventRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IDropHandler {
public:
    // Only a reference is kept, so the journal must outlive every event this component can
    // receive.
    explicit EventRecorder(std::vector<std::string>& journal) : journal_(journal) {}

    void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(engine::PointerEventData& e) override {
        Note("BeginDrag");
        // A copy, so the data can be read after the callback has returned.
        lastDragData = e;
    }
    void OnDrag(engine::PointerEventData& e) override {
        Note("Drag");
        lastDragData = e;
        // Sums the Drag events only; the delta that comes with BeginDrag is left out.
        totalCanvasDelta += e.canvasDelta;
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(engine::PointerEventData& e) override {
        Note("Drop");
        droppedFrom = e.pointerDrag.Get();
    }

    engine::PointerEventData lastDragData;
    engine::Vec2 totalCanvasDelta;
    engine::SceneObject* droppedFrom = nullptr;

private:
    // The object's name is read at the time of the event, giving entries such as "SlotB.Drop".
    void Note(const char* what) { journal_.push_back(sceneObject().Name() + "." + what); }
    std::vector<std::string>& journal_;
};

}  // namespace uitest
