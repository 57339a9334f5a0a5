#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

/// Writes an RGBA image as a PNG file (screenshots). Returns false and logs the file and the
/// reason if it cannot be written. Usable without an SDL window.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
