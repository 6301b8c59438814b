// Where everything in the park lies, in picture pixels, and which elements each map file holds.
#include "park.h"

#define COUNT(a) ((int)(sizeof(a) / sizeof((a)[0])))

const Shape kNorthMeadow = {kPolygon,
                            11,
                            {{36, 44},
                             {150, 30},
                             {290, 28},
                             {380, 44},
                             {402, 92},
                             {356, 122},
                             {290, 104},
                             {230, 98},
                             {160, 102},
                             {100, 126},
                             {44, 156}}};
const Shape kSunLawn = {
    kPolygon, 7, {{396, 296}, {444, 306}, {470, 344}, {450, 392}, {418, 440}, {382, 452}, {380, 360}}};
const Shape kPond = {kEllipse, 2, {{110, 150}, {350, 310}}};
const Shape kIsland = {kEllipse, 2, {{258, 244}, {308, 276}}};
const Shape kBoathouse = {kRectangle, 2, {{328, 184}, {372, 214}}};
const Shape kTeaHouse = {kRectangle, 2, {{570, 44}, {650, 100}}};
const Shape kGreenhouse = {kRectangle, 2, {{690, 40}, {738, 196}}};
const Shape kFountainSquare = {kEllipse, 2, {{450, 236}, {550, 336}}};
const Shape kFountain = {kEllipse, 2, {{478, 264}, {522, 308}}};
const Shape kKiosk = {kRectangle, 2, {{532, 318}, {574, 346}}};
const Shape kPergola = {kRectangle, 2, {{596, 148}, {620, 236}}};
const Shape kTennisCourts = {kRectangle, 2, {{656, 250}, {736, 440}}};
const Shape kPlayground = {kRoundRect, 3, {{250, 384}, {370, 472}, {36, 36}}};
const Shape kVisitorCentre = {
    kPolygon, 6, {{480, 410}, {610, 410}, {610, 468}, {572, 468}, {572, 496}, {480, 496}}};
const Shape kCarPark = {kRectangle, 2, {{24, 392}, {204, 500}}};
const Shape kRoseGarden = {kRoundRect, 3, {{430, 40}, {530, 120}, {28, 28}}};

const double kPondLoop[4] = {230, 230, 160, 116};
const double kPondLoopWidth = 12;

const Walk kWalks[] = {
    // West gate to the pond's footpath.
    {11, 1, {0, 230}, {{30, 230, 50, 230, 70, 230}}},
    // North walk: from the pond past the rose garden and the tea house to the greenhouse.
    {12, 2, {338, 148}, {{380, 136, 420, 136, 500, 138}, {580, 140, 640, 132, 690, 130}}},
    // Under the pergola, from the north walk down to the fountain square.
    {10, 2, {608, 136}, {{608, 170, 608, 210, 608, 236}, {608, 256, 570, 258, 542, 262}}},
    // North walk to the fountain square.
    {10, 1, {500, 138}, {{500, 170, 500, 200, 500, 238}}},
    // Fountain square to the pond's footpath.
    {10, 1, {452, 292}, {{430, 290, 400, 284, 382, 272}}},
    // Main walk: entrance to the fountain square.
    {14, 1, {435, 472}, {{435, 420, 500, 392, 500, 334}}},
    // Fountain square to the tennis courts.
    {10, 1, {548, 296}, {{590, 300, 620, 330, 656, 330}}},
    // South-west walk: pond footpath down past the car park to the road.
    {11, 1, {214, 345}, {{226, 380, 227, 440, 227, 516}}},
    // Along the south edge, from the south-west walk to the entrance.
    {10, 1, {227, 492}, {{280, 492, 340, 492, 400, 492}}},
};
const int kWalkCount = COUNT(kWalks);

static const MapElement kTest2[] = {
    {"North meadow", 2, OLE_RGB(178, 214, 140), OLE_RGB(46, 90, 30), OLE_RGB(110, 160, 80), &kNorthMeadow},
    {"Pond", 1, OLE_RGB(104, 160, 210), kSysWindow, OLE_RGB(50, 100, 160), &kPond},
    {"Остров", 2, OLE_RGB(196, 214, 150), kSysWindowText, OLE_RGB(120, 150, 90), &kIsland},
    {"Boathouse", 3, OLE_RGB(196, 150, 110), OLE_RGB(70, 40, 20), OLE_RGB(120, 80, 50), &kBoathouse},
    {"Tea house", 3, OLE_RGB(236, 196, 160), OLE_RGB(110, 50, 30), OLE_RGB(170, 110, 80), &kTeaHouse},
    {"Greenhouse", 3, OLE_RGB(200, 232, 226), OLE_RGB(30, 100, 90), OLE_RGB(90, 160, 150), &kGreenhouse},
    {"Fountain", 1, OLE_RGB(150, 200, 235), kSysWindowText, OLE_RGB(70, 130, 180), &kFountain},
    {"Tennis courts", 4, OLE_RGB(200, 120, 92), kSysWindow, OLE_RGB(140, 70, 50), &kTennisCourts},
    {"Playground", 4, OLE_RGB(242, 218, 150), OLE_RGB(120, 80, 20), OLE_RGB(190, 150, 70), &kPlayground},
    {"Visitor centre", 3, OLE_RGB(220, 210, 236), OLE_RGB(70, 50, 110), OLE_RGB(140, 120, 180),
     &kVisitorCentre},
    {"Car park", 5, OLE_RGB(186, 188, 194), kSysWindowText, OLE_RGB(110, 112, 120), &kCarPark},
};

static const MapElement kTest1[] = {
    {"Sun lawn", 2, OLE_RGB(200, 226, 150), OLE_RGB(60, 100, 30), OLE_RGB(120, 170, 80), &kSunLawn},
    {"Розарий", 2, OLE_RGB(244, 200, 210), OLE_RGB(140, 40, 70), OLE_RGB(200, 120, 140), &kRoseGarden},
    {"Fountain square", 6, OLE_RGB(226, 220, 206), kSysWindowText, OLE_RGB(160, 150, 130), &kFountainSquare},
    {"Kiosk", 3, OLE_RGB(250, 230, 120), OLE_RGB(120, 90, 0), OLE_RGB(190, 160, 40), &kKiosk},
    {"Pergola", 3, OLE_RGB(210, 180, 140), kSysWindowText, OLE_RGB(130, 100, 60), &kPergola},
};

const MapFile kMapFiles[] = {
    {"Test1.rgn", kTest1, COUNT(kTest1)},
    {"Test2.rgn", kTest2, COUNT(kTest2)},
};
const int kMapFileCount = COUNT(kMapFiles);
