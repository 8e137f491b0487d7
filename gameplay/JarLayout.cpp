#include "gameplay/JarLayout.h"

#include <algorithm>
#include <cstdio>

namespace jars {

namespace {

// The jar number is stored with its layout because the numbers have gaps, so a position in the
// table is not a jar number: jar 9 is the eighth row. The array's size is written out, and rows
// left out of it would be filled with zeros rather than rejected.
struct Row {
  int jar;
  JarLayout layout;
};

// Keeps a table line flat and groups the three closing points into the layout's array. For jar 1
// the spawn point ranges over x 310 to 475 at y 390, the cap is at (387, 616) and the jar at (389,
// 375).
JarLayout row(float minX, float y, float maxX, float capX, float capY, float jarX, float jarY,
              engine::Vec2 m1, engine::Vec2 m2, engine::Vec2 m3) {
  return JarLayout{minX, y, maxX, capX, capY, jarX, jarY, {m1, m2, m3}};
}

// Jar 48 has no right end of its own (its row repeats the left end, so its spawn point could
// not move); 493 mirrors the left end about the jar's centre, as every other line is about
// centred on its jar.
const std::array<Row, 44> kRows = {{
    {1, row(310, 390, 475, 387, 616, 389, 375, {263, 578}, {388, 578}, {514, 578})},
    {2, row(310, 390, 475, 387, 616, 389, 375, {216, 578}, {396, 578}, {570, 578})},
    {3, row(340, 390, 430, 377, 816, 376, 477, {278, 785}, {374, 785}, {475, 785})},
    {4, row(310, 390, 475, 398, 687, 400, 411, {180, 645}, {395, 645}, {630, 645})},
    {5, row(310, 390, 475, 400, 762, 395, 445, {260, 715}, {396, 715}, {530, 715})},
    {6, row(310, 390, 475, 392, 687, 392, 414, {276, 650}, {393, 650}, {511, 650})},
    {7, row(310, 390, 475, 400, 802, 400, 470, {267, 760}, {390, 760}, {550, 760})},
    {9, row(210, 390, 590, 400, 582, 392, 360, {270, 550}, {392, 550}, {527, 550})},
    {10, row(255, 440, 510, 390, 835, 382, 483, {383, 715}, {383, 715}, {383, 715})},
    {11, row(295, 405, 465, 378, 773, 378, 456, {375, 715}, {375, 715}, {375, 715})},
    {12, row(206, 390, 570, 378, 750, 378, 441, {223, 720}, {368, 720}, {542, 720})},
    {13, row(293, 360, 475, 386, 800, 386, 466, {386, 736}, {386, 736}, {386, 736})},
    {14, row(345, 436, 446, 400, 775, 400, 452, {324, 742}, {404, 742}, {480, 742})},
    {15, row(310, 350, 500, 398, 743, 405, 440, {298, 700}, {405, 700}, {510, 700})},
    {17, row(264, 425, 570, 256, 802, 384, 470, {248, 778}, {248, 778}, {511, 778})},
    {18, row(355, 395, 410, 388, 725, 386, 433, {383, 710}, {383, 710}, {383, 710})},
    {20, row(285, 356, 485, 372, 777, 375, 456, {370, 750}, {370, 750}, {370, 750})},
    {21, row(340, 240, 470, 270, 800, 395, 468, {267, 780}, {267, 780}, {525, 780})},
    {22, row(290, 286, 465, 374, 693, 378, 418, {254, 668}, {384, 668}, {510, 668})},
    {23, row(266, 450, 525, 389, 745, 382, 443, {290, 670}, {290, 670}, {475, 670})},
    {24, row(316, 410, 440, 389, 767, 384, 450, {330, 730}, {330, 730}, {440, 730})},
    {26, row(255, 460, 515, 389, 845, 388, 490, {330, 800}, {450, 800}, {450, 800})},
    {27, row(290, 393, 490, 373, 630, 373, 390, {180, 595}, {360, 595}, {580, 595})},
    {28, row(320, 370, 445, 376, 792, 373, 467, {366, 765}, {366, 765}, {366, 765})},
    {31, row(280, 350, 510, 387, 739, 386, 448, {266, 700}, {392, 700}, {515, 700})},
    {32, row(260, 360, 520, 387, 739, 386, 448, {260, 720}, {385, 720}, {515, 720})},
    {33, row(138, 300, 649, 558, 510, 387, 335, {210, 475}, {210, 475}, {570, 475})},
    {34, row(230, 395, 492, 367, 717, 366, 426, {239, 690}, {356, 690}, {515, 690})},
    {35, row(298, 372, 447, 374, 783, 373, 460, {289, 745}, {373, 745}, {466, 745})},
    {36, row(240, 350, 500, 380, 600, 386, 373, {158, 565}, {380, 565}, {605, 565})},
    {37, row(240, 400, 500, 377, 820, 380, 483, {293, 745}, {370, 745}, {466, 745})},
    {38, row(276, 360, 470, 380, 790, 380, 463, {266, 750}, {380, 750}, {490, 750})},
    {39, row(274, 347, 512, 377, 805, 377, 463, {317, 780}, {374, 780}, {444, 780})},
    {40, row(266, 360, 487, 388, 769, 387, 467, {263, 578}, {388, 578}, {514, 578})},
    {41, row(290, 350, 480, 389, 704, 392, 420, {294, 660}, {393, 660}, {480, 660})},
    {42, row(270, 370, 500, 388, 700, 392, 420, {275, 660}, {393, 660}, {513, 660})},
    {43, row(280, 370, 475, 390, 810, 387, 475, {243, 777}, {383, 777}, {528, 777})},
    {44, row(266, 350, 485, 383, 740, 388, 443, {290, 700}, {387, 700}, {480, 700})},
    {45, row(235, 378, 563, 394, 646, 400, 390, {248, 610}, {385, 610}, {516, 610})},
    {46, row(265, 390, 470, 376, 759, 378, 450, {266, 695}, {368, 695}, {482, 695})},
    {47, row(295, 360, 470, 380, 808, 383, 470, {277, 770}, {384, 770}, {505, 770})},
    {48, row(253, 392, 493, 367, 730, 373, 432, {280, 690}, {370, 690}, {460, 690})},
    {49, row(267, 375, 484, 380, 683, 385, 410, {263, 640}, {388, 640}, {514, 640})},
    {50, row(255, 360, 510, 400, 732, 400, 436, {289, 695}, {400, 695}, {516, 695})},
}};

// This jar must keep its row in kRows: layoutOf falls back to it without checking the pointer that
// find returns.
constexpr int kStandInJar = 27;

// Searches from the front and gives the first match, so a second row for the same jar would never
// be used. The pointer leads into kRows and stays valid while the program runs.
const Row* find(int jar) {
  auto it = std::find_if(kRows.begin(), kRows.end(), [jar](const Row& r) { return r.jar == jar; });
  return it == kRows.end() ? nullptr : &*it;
}

// Text beyond 31 characters would be cut off; "PA_Cap_17_2.png" takes 15.
std::string numbered(const char* pattern, int jar) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, jar);
  return text;
}

}  // namespace

bool hasRow(int jar) { return find(jar) != nullptr; }

// The reference leads into the table itself. A number without a row, such as 8 or 51, gets the
// layout of jar 27; hasRow tells the two cases apart.
const JarLayout& layoutOf(int jar) {
  const Row* r = find(jar);
  return r ? r->layout : find(kStandInJar)->layout;
}

// Jars 17, 21 and 33 have a second cap, and the rest give an empty optional. Jar 17 yields
// "PA_Cap_17_2.png" and "PA_Cap_17_2"; jar 33 uses the name without the "_2" ending. The point is
// the second cap's own place: for jar 33 x is 207, while the first cap's is 558.
std::optional<SecondCap> secondCapOf(int jar) {
  switch (jar) {
    case 17:
      return SecondCap{numbered("PA_Cap_%d_2.png", jar), numbered("PA_Cap_%d_2", jar), {511, 808}};
    case 21:
      return SecondCap{numbered("PA_Cap_%d_2.png", jar), numbered("PA_Cap_%d_2", jar), {518, 805}};
    case 33:
      return SecondCap{numbered("PA_Cap_%d.png", jar), numbered("PA_Cap_%d", jar), {207, 508}};
    default:
      return std::nullopt;
  }
}

// These six cases are exactly the numbers from 1 to 50 that have no row in kRows. With all 50 in
// the draw, jar 27 therefore comes up for seven numbers out of 50, its own included. A jar that
// gains a row must also lose its case here, or it will never be drawn.
int jarForDraw(int drawn) {
  switch (drawn) {
    case 8:
    case 16:
    case 19:
    case 25:
    case 29:
    case 30:
      return kStandInJar;
    default:
      return drawn;
  }
}

int drawNumber(int whichJarCome, std::mt19937& random) {
  // Below 1 (a store without the first-launch keys) the bounds would be reversed, which the
  // distribution does not allow; above 50 there is no jar to build.
  const int upper = std::clamp(whichJarCome, 1, kLastJar);
  // Both ends are included and equally likely. A saved count of 0 gives 1 every time, a count of 5
  // gives 1 to 5, and a count of 73 is held to 50.
  std::uniform_int_distribution<int> draw(1, upper);
  return draw(random);
}

int drawJar(int whichJarCome, std::mt19937& random) {
  return jarForDraw(drawNumber(whichJarCome, random));
}

}  // namespace jars
