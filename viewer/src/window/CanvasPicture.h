// The picture under the canvas's overlays: the current space, with the selection highlighted.
#pragma once

#include <bvad/BvDbObjectId.h>
#include <bvad/BvGiScreen.h>

#include <QImage>

#include <vector>

class BvDbDatabase;

// Paints database's current space at view over all of image (the view's size), model space on
// the paper of modelSpace, then the highlighted entities over it. Without a drawing, the
// picture is the empty grey of a window that shows nothing.
void paintCanvasPicture(QImage& image, BvDbDatabase* database, const BvGiScreenView& view,
                        const std::vector<BvDbObjectId>& highlighted, BvGiBackground modelSpace);
