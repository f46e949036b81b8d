/*
 * Paints small pictures in palette numbers, where 0 means an empty pixel, and offers a few
 * whole-picture operations on them. DrawCharacter turns the frame number into a pose, hands a
 * fresh canvas to the painter for that graphic, and then moves, outlines and recolours the result.
 * Items are outlined as well, while blocks, shots and marks are returned as painted. Inside a
 * painter later calls cover earlier ones, so the order of the calls is the layering. Graphic
 * numbers without a drawing of their own get a numbered picture whose hue follows from the number.
 * Nothing is kept between calls.
 */
#include "tools/sample_project/sprites.h"

#include <algorithm>
#include <string>

#include "tools/sample_project/project_palette.h"

using pal::Shade;

namespace {

// The hue group that numbers a generic picture (red to magenta, never grey).
int GroupOf(int n) {
  // Wraps after eleven hues, so 3 and 14 share one. The number must not be negative, or the
  // remainder would lead below kRed.
  return pal::kRed + n % 11;
}

// Colours 16 to 207 form twelve groups of sixteen, with the level in the low four bits. The
// recolouring below relies on that layout, and 0 falls outside the range, so empty pixels stay
// empty.
bool IsFree(uint8_t c) {
  return c >= 16 && c < 208;
}

// Invincible: every free colour four levels lighter, with sparkles.
void Brighten(cCanvas& cell) {
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      uint8_t c = cell.At(x, y);
      // c | 15 is the lightest colour of the same group and caps the step: 40 becomes 44, but 46
      // becomes 47 and not 50, which would belong to the next hue.
      if (IsFree(c)) cell.Set(x, y, static_cast<uint8_t>(std::min(c | 15, c + 4)));
    }
  }
  // Centres of four small plus signs, painted after the recolouring and over whatever is there,
  // empty pixels included.
  const int kSpark[][2] = {{3, 4}, {27, 6}, {5, 27}, {28, 24}};
  for (const auto& s : kSpark) {
    cell.Fill(s[0] - 1, s[1], 3, 1, pal::kWhite);
    cell.Fill(s[0], s[1] - 1, 1, 3, pal::kWhite);
  }
}

// A block: every free colour turned grey at its level.
void Petrify(cCanvas& cell) {
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      uint8_t c = cell.At(x, y);
      // Only the hue is dropped. The level in c & 15 is carried over, so light and dark parts of
      // the figure stay distinct in grey.
      if (IsFree(c)) cell.Set(x, y, Shade(pal::kGreyGroup, c & 15));
    }
  }
}

// The frame's pose: the four poses 0-3 of the states, and the actions.
enum ePose { kStand, kStandBlink, kWalkA, kWalkB, kJump, kFall, kAttack, kAttackFlash };

ePose PoseOf(int nFrame) {
  // The first sixteen frames are four states of four poses, so the low two bits pick the pose:
  // frame 9 gives 1, kStandBlink.
  if (nFrame < 16) return static_cast<ePose>(nFrame & 3);
  // Frames 16 to 19 map onto kJump to kAttackFlash in enum order, e.g. 18 gives kAttack. A frame
  // above 19 would give a value past the enum and past the eight shifts in DrawCharacter.
  return static_cast<ePose>(kJump + (nFrame - 16));
}

void DrawHero(cCanvas& c, ePose pose, bool bFly) {
  const uint8_t kSkin = Shade(pal::kOrange, 13), kCap = Shade(pal::kBlue, 5), kSuit = Shade(pal::kBlue, 9);
  const uint8_t kPants = Shade(pal::kBlue, 4), kBoot = Shade(pal::kOrange, 3);
  // Lifts the parts from the belt up. The legs have fixed rows instead, chosen per pose, so a
  // change here has to be matched there.
  int dy = pose == kJump || bFly ? -2 : 0;
  // The cape goes first so that the body and head cover its inner corner.
  if (bFly) c.Triangle(20, 16 + dy, 31, 12, 31, 27, Shade(pal::kRed, 8));
  // Legs and boots.
  switch (pose) {
    case kWalkA:
      c.Fill(9, 25, 4, 4, kPants), c.Fill(7, 28, 6, 3, kBoot);
      c.Fill(19, 25, 4, 3, kPants), c.Fill(19, 27, 6, 3, kBoot);
      break;
    case kWalkB:
      c.Fill(13, 25, 4, 4, kPants), c.Fill(11, 28, 6, 3, kBoot);
      c.Fill(17, 25, 4, 4, kPants), c.Fill(17, 28, 6, 3, kBoot);
      break;
    case kJump:
      c.Fill(11, 22, 11, 4, kPants), c.Fill(10, 25, 5, 3, kBoot), c.Fill(18, 25, 5, 3, kBoot);
      break;
    case kFall:
      c.Fill(8, 25, 4, 4, kPants), c.Fill(6, 28, 6, 3, kBoot);
      c.Fill(20, 25, 4, 4, kPants), c.Fill(20, 28, 6, 3, kBoot);
      break;
    default:
      // Tucked legs start at row 23, right below the lifted body, which covers rows 14 to 22. The
      // standing legs start at row 25, below a body that ends at row 24.
      if (bFly) {
        c.Fill(12, 23, 10, 3, kPants), c.Fill(11, 25, 5, 3, kBoot), c.Fill(17, 25, 5, 3, kBoot);
      } else {
        c.Fill(12, 25, 4, 4, kPants), c.Fill(11, 28, 6, 3, kBoot);
        c.Fill(17, 25, 4, 4, kPants), c.Fill(17, 28, 6, 3, kBoot);
      }
      break;
  }
  // Body, belt, head, cap with its brim to the front (left), eye.
  c.Fill(11, 16 + dy, 11, 9, kSuit);
  c.Fill(11, 22 + dy, 11, 1, Shade(pal::kYellow, 9));
  c.Ellipse(9, 4 + dy, 14, 13, kSkin);
  c.Ellipse(9, 1 + dy, 15, 8, kCap);
  c.Fill(5, 6 + dy, 8, 2, kCap);
  // A closed eye is one row, an open one three; both end on the same row.
  if (pose == kStandBlink) {
    c.Fill(11, 11 + dy, 3, 1, pal::kBlack);
  } else {
    c.Fill(11, 9 + dy, 2, 3, pal::kBlack);
  }
  // Arms: forward when attacking, up when jumping.
  if (pose == kAttack || pose == kAttackFlash) {
    c.Fill(3, 18 + dy, 9, 3, kSuit), c.Fill(1, 17 + dy, 3, 4, kSkin);
    // Painted after the hand, so the flash covers the fist.
    if (pose == kAttackFlash) c.Ellipse(0, 14 + dy, 5, 9, Shade(pal::kYellow, 14));
  } else if (pose == kJump) {
    c.Fill(8, 10 + dy, 3, 8, kSuit), c.Fill(8, 8 + dy, 3, 3, kSkin);
  } else {
    c.Fill(13, 18 + dy, 3, 6, Shade(pal::kBlue, 7)), c.Fill(13, 23 + dy, 3, 2, kSkin);
  }
}

void DrawWalker(cCanvas& c, ePose pose) {
  // The feet move in opposite directions: -2 brings them together (x 6 and 16), 2 spreads them (x
  // 2 and 20).
  int nStep = pose == kWalkA ? -2 : pose == kWalkB ? 2 : 0;
  int dy = pose == kJump ? -3 : 0;
  c.Ellipse(4 - nStep, 25, 10, 6, Shade(pal::kOrange, 3));
  c.Ellipse(18 + nStep, 25, 10, 6, Shade(pal::kOrange, 3));
  c.Fill(9, 16 + dy, 14, 10, Shade(pal::kOrange, 13));
  c.Ellipse(3, 3 + dy, 26, 17, Shade(pal::kRed, 7));
  c.Ellipse(8, 6 + dy, 6, 4, pal::kWhite);
  c.Ellipse(19, 8 + dy, 5, 4, pal::kWhite);
  // Used as the height of both eyes, so a blink shrinks them to a single row.
  int nEye = pose == kStandBlink ? 1 : 3;
  c.Fill(10, 19 + dy, 2, nEye, pal::kBlack);
  c.Fill(15, 19 + dy, 2, nEye, pal::kBlack);
  if (pose == kAttack || pose == kAttackFlash) c.Fill(9, 24 + dy, 6, 2, Shade(pal::kRed, 3));
}

void DrawFlyer(cCanvas& c, ePose pose) {
  const uint8_t kWing = Shade(pal::kPurple, 4), kBody = Shade(pal::kPurple, 7);
  // True for the even poses. The poses come in pairs, so the two frames of each pair show one wing
  // beat.
  bool bUp = pose == kStand || pose == kWalkA || pose == kJump || pose == kAttack;
  if (bUp) {
    c.Triangle(11, 15, 0, 3, 3, 19, kWing);
    c.Triangle(21, 15, 31, 3, 28, 19, kWing);
  } else {
    c.Triangle(11, 16, 0, 27, 4, 13, kWing);
    c.Triangle(21, 16, 31, 27, 27, 13, kWing);
  }
  // The ears and wings are painted before or under the round body, which hides their inner edges.
  c.Triangle(11, 11, 13, 4, 16, 11, kBody);
  c.Triangle(17, 11, 20, 4, 22, 11, kBody);
  c.Ellipse(9, 9, 15, 14, kBody);
  c.Fill(11, 13, 4, 3, pal::kWhite);
  // Leaving out the pupil is the blink here; the white of the eye stays.
  if (pose != kStandBlink) c.Fill(11, 14, 2, 2, Shade(pal::kRed, 9));
  c.Fill(12, 20, 1, 2, pal::kWhite);
  c.Fill(15, 20, 1, 2, pal::kWhite);
  if (pose == kAttack || pose == kAttackFlash) c.Fill(12, 19, 5, 2, Shade(pal::kRed, 5));
  if (pose == kAttackFlash) c.Ellipse(3, 17, 7, 7, Shade(pal::kMagenta, 13));
}

void DrawShooter(cCanvas& c, ePose pose) {
  // Slides the barrel and its muzzle ring two pixels right, away from the front, while the body
  // stays put.
  int nRecoil = pose == kAttackFlash ? 2 : 0;
  c.Fill(5, 23, 22, 8, Shade(pal::kGreen, 4));
  c.Fill(7, 25, 4, 4, Shade(pal::kGreyGroup, 6));
  c.Fill(21, 25, 4, 4, Shade(pal::kGreyGroup, 6));
  c.Ellipse(8, 9, 17, 17, Shade(pal::kGreen, 8));
  c.Fill(1 + nRecoil, 14, 10, 5, Shade(pal::kGreyGroup, 7));
  c.Fill(1 + nRecoil, 13, 2, 7, Shade(pal::kGreyGroup, 10));
  int nEye = pose == kStandBlink ? Shade(pal::kRed, 3) : Shade(pal::kRed, 10);
  c.Fill(13, 12, 7, 2, static_cast<uint8_t>(nEye));
  if (pose == kAttack || pose == kAttackFlash) c.Ellipse(0, 11, 6, 11, Shade(pal::kYellow, 14));
  // A black mark at the bottom edge of the treads changes sides between the two walking frames, to
  // show movement.
  if (pose == kWalkA || pose == kWalkB) c.Fill(pose == kWalkA ? 7 : 21, 30, 4, 1, pal::kBlack);
}

// A figure of its own for every other graphic number: a body of one of four
// shapes in the number's colour, an eye to the left, feet by the pose, the
// number at the top left and the frame at the bottom right.
void DrawGeneric(cCanvas& c, int nGraphic, int nFrame, ePose pose) {
  // Hue repeats every 11 numbers and shape every 4, so the same pair returns only after 44.
  // Graphic 5, for example, is a square in the hue five after red.
  const int nGroup = GroupOf(nGraphic);
  const uint8_t kBody = Shade(nGroup, 8), kDark = Shade(nGroup, 3);
  int dy = pose == kJump ? -3 : pose == kFall ? -1 : 0;
  int nStep = pose == kWalkA ? -2 : pose == kWalkB ? 2 : 0;
  c.Fill(9 + nStep, 27 + dy, 5, 3, kDark);
  c.Fill(19 - nStep, 27 + dy, 5, 3, kDark);
  switch (nGraphic % 4) {
    case 0:
      c.Ellipse(6, 8 + dy, 21, 20, kBody);
      break;
    case 1:
      c.Fill(7, 9 + dy, 19, 18, kBody);
      break;
    case 2:
      c.Triangle(16, 7 + dy, 5, 27 + dy, 27, 27 + dy, kBody);
      break;
    default:
      // Two triangles sharing the edge on row 17 make a diamond.
      c.Triangle(16, 7 + dy, 5, 17 + dy, 27, 17 + dy, kBody);
      c.Triangle(5, 17 + dy, 27, 17 + dy, 16, 28 + dy, kBody);
      break;
  }
  c.Fill(9, 14 + dy, 3, 3, pal::kWhite);
  if (pose != kStandBlink) c.Fill(9, 15 + dy, 2, 2, pal::kBlack);
  if (pose == kAttack || pose == kAttackFlash) c.Fill(0, 19 + dy, 7, 2, kDark);
  // The labels come after the body so that it can't cover them. The frame number is placed from
  // its width, ending one pixel short of the right edge.
  c.SmallNumber(1, 1, nGraphic, pal::kWhite);
  c.SmallNumber(kCell - 1 - SmallNumberWidth(nFrame), 26, nFrame, Shade(pal::kYellow, 14));
}

// The cell a graphic outside its sheet falls back to.
void DrawFallback(cCanvas& c, int nFrame) {
  c.Fill(4, 4, 24, 24, Shade(pal::kGreyGroup, 9));
  c.Frame(4, 4, 24, 24, pal::kBlack, 2);
  c.Text(13, 9, "?", pal::kBlack, 1);
  c.SmallNumber(kCell - 1 - SmallNumberWidth(nFrame), 26, nFrame, pal::kBlack);
}

// A numbered square of the block sheet.
void DrawGenericBlock(cCanvas& c, int nGraphic) {
  // Three numbers in a row share a hue at levels 6, 7 and 8: block 14 gets hue 14 / 3 = 4 and
  // level 6 + 2 = 8.
  const int nGroup = GroupOf(nGraphic / 3);
  c.Fill(0, 0, kCell, kCell, Shade(nGroup, 6 + nGraphic % 3));
  // Light top and left edges and dark bottom and right ones make a raised tile. The dark strips
  // come last and so own the corners where they meet the light ones.
  c.Fill(0, 0, kCell, 2, Shade(nGroup, 11));
  c.Fill(0, 0, 2, kCell, Shade(nGroup, 11));
  c.Fill(0, 30, kCell, 2, Shade(nGroup, 2));
  c.Fill(30, 0, 2, kCell, Shade(nGroup, 2));
  std::string str = std::to_string(nGraphic);
  c.ShadowText((kCell - TextWidth(str)) / 2, 12, str, pal::kWhite, pal::kBlack);
}

void DrawBrick(cCanvas& c, uint8_t kFace, uint8_t kMortar) {
  c.Fill(0, 0, kCell, kCell, kMortar);
  for (int row = 0; row < 4; ++row) {
    // Odd rows start at x = -8, so their outer bricks are cut by the cell's sides. The right piece
    // (columns 25 to 31) and the left one (0 to 6) add up to a full 14-pixel brick when two cells
    // stand side by side.
    int nShift = row % 2 ? 8 : 0;
    for (int x = -nShift; x < kCell; x += 16) c.Fill(x + 1, row * 8 + 1, 14, 6, kFace);
  }
}

}  // namespace

cCanvas DrawCharacter(int nGraphic, int nFrame) {
  cCanvas c(kCell, kCell);
  const ePose pose = PoseOf(nFrame);
  // Only the hero's painter is told about flying, for its cape. The enemies 2 to 4 get wind lines
  // further down, and numbered figures differ just in the frame number they show.
  const bool bFly = nFrame >= 12 && nFrame < 16;
  switch (nGraphic) {
    case 0:
      DrawFallback(c, nFrame);
      // Returns before the outline and the recolouring, so the fallback cell looks the same in
      // every state but for its frame number.
      return c;
    case 1:
      DrawHero(c, pose, bFly);
      break;
    case 2:
      DrawWalker(c, pose);
      break;
    case 3:
      DrawFlyer(c, pose);
      break;
    case 4:
      DrawShooter(c, pose);
      break;
    default:
      DrawGeneric(c, nGraphic, nFrame, pose);
      break;
  }
  if (nGraphic == 3 || nGraphic == 4) {
    // The flyer bobs as it moves; both rise when they jump and sink as
    // they fall.
    const int kShift[8] = {0, 0, nGraphic == 3 ? 2 : 0, nGraphic == 3 ? 1 : 0, -3, nGraphic == 3 ? 3 : -1,
                           0, 0};
    // kShift is indexed by ePose and must keep the enum's order. Positive values move down: the
    // flyer goes 3 down in kFall, and the shooter is 3 up in kJump.
    c = Shifted(c, 0, kShift[pose]);
  }
  if (bFly && nGraphic >= 2 && nGraphic <= 4) {
    // Flying enemies trail two lines of wind.
    c.Fill(27, 9, 5, 1, pal::kWhite), c.Fill(25, 13, 7, 1, pal::kWhite);
  }
  // Has to come before Brighten: the sparkles are then left without a border of their own.
  Outline(c, pal::kOutline);
  if (nFrame >= 4 && nFrame < 8) Brighten(c);
  if (nFrame >= 8 && nFrame < 12) Petrify(c);
  return c;
}

// Blocks 4, 5, 8 and 13 leave part of the cell at colour 0, and what lies behind them can show
// there. Block 0 has no case and becomes a numbered square.
cCanvas DrawBlock(int nGraphic) {
  cCanvas c(kCell, kCell);
  const uint8_t kDirt = Shade(pal::kOrange, 4), kDirtDark = Shade(pal::kOrange, 2);
  switch (nGraphic) {
    case 1:  // grass on earth
      c.Fill(0, 0, kCell, kCell, kDirt);
      c.Fill(0, 0, kCell, 8, Shade(pal::kGreen, 7));
      for (int x = 0; x < kCell; x += 4) c.Fill(x + 1, 8, 2, 2, Shade(pal::kGreen, 5));
      c.Fill(6, 16, 3, 2, kDirtDark), c.Fill(20, 24, 3, 2, kDirtDark);
      break;
    case 2:  // earth
      c.Fill(0, 0, kCell, kCell, kDirt);
      c.Fill(5, 5, 3, 2, kDirtDark), c.Fill(22, 10, 3, 2, kDirtDark), c.Fill(12, 22, 4, 2, kDirtDark);
      break;
    case 3:
      DrawBrick(c, Shade(pal::kRed, 6), Shade(pal::kGreyGroup, 11));
      break;
    case 4:  // spikes
      c.Fill(0, 26, kCell, 6, Shade(pal::kGreyGroup, 6));
      for (int x = 0; x < kCell; x += 8) c.Triangle(x, 26, x + 4, 6, x + 7, 26, Shade(pal::kGreyGroup, 12));
      break;
    case 5:  // spring
      c.Fill(2, 4, 28, 5, Shade(pal::kYellow, 8));
      // Coils at rows 11, 16, 21 and 26; the base painted next covers the lower half of the last
      // one.
      for (int y = 11; y < 27; y += 5) c.Fill(8, y, 16, 2, Shade(pal::kGreyGroup, 10));
      c.Fill(4, 27, 24, 5, Shade(pal::kGreyGroup, 6));
      break;
    case 6:  // conveyors, arrows to their side
    case 7: {
      c.Fill(0, 0, kCell, kCell, Shade(pal::kGreyGroup, 5));
      c.Fill(0, 0, kCell, 3, Shade(pal::kGreyGroup, 9));
      // Arrows start at 2, 16 and 30, the last one cut off by the right edge of the cell.
      for (int x = 2; x < kCell; x += 14) {
        if (nGraphic == 6)
          c.Triangle(x, 16, x + 10, 9, x + 10, 23, Shade(pal::kYellow, 10));
        else
          c.Triangle(x + 10, 16, x, 9, x, 23, Shade(pal::kYellow, 10));
      }
      break;
    }
    case 8:  // grass tufts, not solid
      // x % 5 varies the height of the tips: the tufts at 2, 9, 16, 23 and 30 reach rows 22, 24,
      // 21, 23 and 20.
      for (int x = 2; x < kCell; x += 7)
        c.Triangle(x, 31, x + 3, 20 + x % 5, x + 6, 31, Shade(pal::kGreen, 9));
      break;
    case 9:  // item block
      c.Fill(0, 0, kCell, kCell, pal::kGold);
      c.Frame(0, 0, kCell, kCell, Shade(pal::kOrange, 5), 2);
      c.ShadowText(11, 9, "?", pal::kWhite, Shade(pal::kOrange, 5), 2);
      break;
    case 10:  // ice
      c.Fill(0, 0, kCell, kCell, Shade(pal::kCyan, 12));
      c.Line(4, 20, 14, 8, pal::kWhite), c.Line(6, 24, 18, 10, pal::kWhite);
      c.Frame(0, 0, kCell, kCell, Shade(pal::kCyan, 8));
      break;
    case 11:  // breakable stone
      c.Fill(0, 0, kCell, kCell, Shade(pal::kOrange, 9));
      c.Frame(0, 0, kCell, kCell, Shade(pal::kOrange, 5), 2);
      c.Line(6, 3, 14, 15, Shade(pal::kOrange, 3)), c.Line(14, 15, 10, 28, Shade(pal::kOrange, 3));
      c.Line(14, 15, 26, 20, Shade(pal::kOrange, 3));
      break;
    case 12:
      DrawBrick(c, Shade(pal::kGreyGroup, 9), Shade(pal::kGreyGroup, 5));
      break;
    case 13:  // cloud
      c.Ellipse(0, 8, 16, 16, pal::kWhite), c.Ellipse(10, 4, 16, 18, pal::kWhite);
      c.Ellipse(18, 10, 14, 14, pal::kWhite), c.Fill(4, 18, 24, 8, pal::kWhite);
      c.Fill(4, 25, 24, 1, Shade(pal::kSky, 12));
      break;
    default:
      DrawGenericBlock(c, nGraphic);
      break;
  }
  return c;
}

cCanvas DrawShot(int nGraphic, int nFrame) {
  cCanvas c(16, 16);
  switch (nGraphic) {
    case 1:
    case 2: {
      int g = nGraphic == 1 ? pal::kYellow : pal::kRed;
      if (nFrame == 0) {
        c.Ellipse(3, 3, 10, 10, Shade(g, 8)), c.Ellipse(5, 5, 6, 6, Shade(g, 14));
      } else {
        // The second frame flattens the ball and puts the bright core toward the left, the side
        // the shot faces.
        c.Ellipse(1, 4, 14, 8, Shade(g, 8)), c.Ellipse(3, 6, 7, 4, Shade(g, 14));
      }
      break;
    }
    case 3:  // arrow to the left
      c.Fill(4, 7, 11, 2, Shade(pal::kOrange, 6));
      c.Triangle(0, 8, 5, 4, 5, 12, Shade(pal::kGreyGroup, 12));
      // The feathers grow by one row above and below, staying centred on the shaft at rows 7 and
      // 8.
      c.Fill(13, nFrame ? 4 : 5, 2, nFrame ? 8 : 6, Shade(pal::kRed, 9));
      break;
    case 4:  // star
      c.Triangle(8, 1, 3, 13, 13, 13, Shade(pal::kYellow, 12));
      // Only this upper triangle changes its level between frames, which makes the star twinkle.
      c.Triangle(8, 15, 3, 4, 13, 4, Shade(pal::kYellow, nFrame ? 14 : 10));
      break;
    case 5:  // beam
      // Spans the full 16 columns, so beam pictures placed end to end join without a gap.
      c.Fill(0, 5, 16, 6, Shade(pal::kCyan, 9)),
          c.Fill(0, 7, 16, 2, nFrame ? pal::kWhite : Shade(pal::kCyan, 13));
      break;
    default: {
      const int g = GroupOf(nGraphic);
      if (nFrame == 0)
        c.Ellipse(1, 1, 14, 14, Shade(g, 8));
      else
        c.Fill(2, 2, 12, 12, Shade(g, 8));
      c.SmallNumber((16 - SmallNumberWidth(nGraphic)) / 2, 5, nGraphic, pal::kBlack);
      break;
    }
  }
  return c;
}

cCanvas DrawItem(int nGraphic, int nFrame) {
  cCanvas c(kCell, kCell);
  switch (nGraphic) {
    case 1:  // coin, face and edge
      if (nFrame == 0) {
        c.Ellipse(8, 6, 16, 20, Shade(pal::kOrange, 6)), c.Ellipse(9, 7, 14, 18, pal::kGold);
        c.Fill(15, 11, 2, 10, Shade(pal::kOrange, 6));
      } else {
        // Half as wide as the face but around the same middle, so the coin seems to turn in place.
        c.Ellipse(12, 6, 8, 20, Shade(pal::kOrange, 6)), c.Ellipse(13, 7, 6, 18, pal::kGold);
      }
      break;
    case 2: {  // heart
      // The heart beats by growing one pixel at its outer edges, top and tip; the lobes' inner
      // edges and the highlight stay where they are.
      int d = nFrame ? 1 : 0;
      uint8_t k = Shade(pal::kRed, nFrame ? 10 : 8);
      c.Ellipse(6 - d, 7 - d, 11 + d, 11 + d, k), c.Ellipse(15, 7 - d, 11 + d, 11 + d, k);
      c.Triangle(6 - d, 14, 26 + d, 14, 16, 27 + d, k);
      c.Fill(10, 10, 3, 3, pal::kWhite);
      break;
    }
    case 3:  // goal flag
      c.Fill(8, 2, 2, 28, pal::kLightGrey);
      c.Fill(5, 29, 8, 3, Shade(pal::kGreyGroup, 6));
      if (nFrame == 0)
        c.Triangle(10, 3, 27, 9, 10, 15, Shade(pal::kRed, 8));
      else
        c.Triangle(10, 4, 25, 12, 10, 17, Shade(pal::kRed, 10));
      break;
    case 4:  // extra life
      c.Ellipse(4, 4, 24, 24, Shade(pal::kGreen, nFrame ? 9 : 7));
      c.ShadowText(7, 12, "1UP", pal::kWhite, pal::kBlack);
      break;
    case 5:  // gem
      c.Triangle(16, 4, 6, 14, 26, 14, Shade(pal::kCyan, 11));
      c.Triangle(6, 14, 26, 14, 16, 28, Shade(pal::kCyan, 7));
      if (nFrame) c.Fill(12, 9, 3, 3, pal::kWhite);
      break;
    default: {
      const int g = GroupOf(nGraphic);
      c.Fill(5, 5, 22, 22, Shade(g, nFrame ? 10 : 7));
      c.Frame(5, 5, 22, 22, Shade(g, 3));
      std::string str = std::to_string(nGraphic);
      c.Text((kCell - TextWidth(str)) / 2, 12, str, pal::kWhite);
      break;
    }
  }
  // Runs after the whole item is painted, so the border follows the combined shape and not each
  // part.
  Outline(c, pal::kOutline);
  return c;
}

cCanvas DrawMark(int nMark) {
  cCanvas c(kCell, kCell);
  // The extra 4 are a one-pixel frame and a one-pixel gap on each side of the number, which is why
  // the text starts at 3 when the badge starts at 1.
  int w = SmallNumberWidth(nMark) + 4;
  c.Fill(1, 1, w, 9, Shade(GroupOf(nMark), 7));
  c.Frame(1, 1, w, 9, pal::kBlack);
  c.SmallNumber(3, 3, nMark, pal::kWhite);
  return c;
}

cCanvas HalfSize(const cCanvas& src) {
  // Integer division drops the last column or row of a picture with an odd size.
  cCanvas out(src.Width() / 2, src.Height() / 2);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      // Palette numbers can't be averaged, so one of the four is picked. Taking the first that
      // isn't 0 keeps one-pixel lines that plain skipping would lose: 0, 0, 37, 40 gives 37. Four
      // zeros leave the pixel empty.
      const uint8_t kTaps[] = {src.At(2 * x, 2 * y), src.At(2 * x + 1, 2 * y), src.At(2 * x, 2 * y + 1),
                               src.At(2 * x + 1, 2 * y + 1)};
      for (uint8_t t : kTaps) {
        if (t != 0) {
          out.Set(x, y, t);
          break;
        }
      }
    }
  }
  return out;
}

cCanvas Shifted(const cCanvas& src, int dx, int dy) {
  // Built in a separate canvas, so a caller may assign the result back to its source, as
  // DrawCharacter does. Pixels moved over an edge are lost.
  cCanvas out(src.Width(), src.Height());
  out.Blit(src, 0, 0, src.Width(), src.Height(), dx, dy, false);
  return out;
}

cCanvas Enlarged(const cCanvas& src, int nFactor) {
  cCanvas out(src.Width() * nFactor, src.Height() * nFactor);
  for (int y = 0; y < src.Height(); ++y) {
    // With a factor of 3, pixel (2, 1) fills columns 6 to 8 and rows 3 to 5.
    for (int x = 0; x < src.Width(); ++x) out.Fill(x * nFactor, y * nFactor, nFactor, nFactor, src.At(x, y));
  }
  return out;
}

void Outline(cCanvas& cell, uint8_t c) {
  // The tests must read an untouched copy. In the picture being changed, a new outline pixel would
  // count as drawn for the next one, and the colour would run on to the right and downward.
  cCanvas src = cell;
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      if (src.At(x, y) != 0) continue;
      // Diagonal neighbours don't count, so the line stays thin at corners. At the borders the
      // tests look one pixel outside the picture, which the canvas has to accept.
      if (src.At(x - 1, y) || src.At(x + 1, y) || src.At(x, y - 1) || src.At(x, y + 1)) cell.Set(x, y, c);
    }
  }
}
