#pragma once
// Draws the placeholder pictures: flat colour, border, the file name written
// on it, frame numbers on strip cells.

#include <string>

#include "canvas.h"
#include "level_builder.h"
#include "picture_catalog.h"

// A colour of its own for each name; light enough for dark writing and never black.
uint32_t colour_of(const std::string& name);

// A catalogue picture (strips as a grid of cells).
Canvas paint_picture(const std::string& name, const PictureRow& row);
// The file bytes of a picture under `name`, encoded as its extension says.
std::string encode_picture(const std::string& name, const Canvas& canvas, Look look);

// A hidden object: an opaque core, a ring of alpha 127 and a transparent margin.
Canvas paint_hidden_object(const HiddenObjectRecord& record);
// A background with the location's name and the outlines of its hotspots.
Canvas paint_background(const Level& level);
