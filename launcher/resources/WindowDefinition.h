// How frmDAKUL looks. Places and sizes are in twips, 15 to a pixel at 96 dots per inch.
#pragma once

#include "forms/Controls.h"
#include "forms/Form.h"
#include "launcher/resources/ResourceIds.h"

struct WindowDefinition {
  forms::FormDefinition form;
  struct {
    forms::Twips topLeft, bottomRight;
  } ellipse;  // Measured from the outer corner of the frame, not from the client area.
  forms::ImageDefinition imgSkin, imgCenter, imgTop, imgLeft, imgRight;
  forms::LabelDefinition lblSubj;
};

inline constexpr WindowDefinition kWindowDefinition{
    .form = {.caption = L"D.A.K.U.L.",
             .icon = IDI_DAKUL,
             .backColor = RGB(255, 255, 255),
             .clientSize = {7740, 7935}},
    .ellipse = {.topLeft = {75, 750}, .bottomRight = {7800, 7830}},
    .imgSkin = {.place = {0, 0}, .picture = IDB_BACKGROUND},
    .imgCenter = {.place = {2880, 2400}, .picture = IDB_CENTER},
    .imgTop = {.place = {2760, 1200}, .picture = IDB_TOP},
    .imgLeft = {.place = {1200, 2400}, .picture = IDB_LEFT},
    .imgRight = {.place = {5040, 2400}, .picture = IDB_RIGHT},
    .lblSubj = {.place = {2280, 5520},
                .size = {3255, 1575},
                .caption = L"D.A.K.U.L.",
                .textColor = RGB(0, 0, 0),
                .font = {.face = L"MS Sans Serif", .points = 12, .weight = FW_BOLD}},
};
