// The sample's common palette: its blocks, its characters with their flows
// (the hero walks, jumps, shoots and swings a sword under the keys; the
// enemies walk and turn at walls and edges, fly up and down, or aim at the
// hero and shoot) and its items with their effects.
#include "data_model/cmd_kind.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_palette.h"
#include "tools/sample_project/flow_builders.h"
#include "tools/sample_project/sample_game.h"

using namespace sample;

namespace {

// Sets just the name, picture and type; the other fields keep the defaults of cEdBlock.
cEdBlock Block(const char* pName, uint16_t wGraphic, uint8_t byType) {
  cEdBlock b;
  b.m_strName = pName;
  b.m_wGraphicNo = wGraphic;
  b.m_byBlockType = byType;
  return b;
}

// Type 1 is the solid type of BuildSamplePalette(), whose local enum also lists the action
// numbers; nX is the amount that goes with the action.
cEdBlock ActionBlock(const char* pName, uint16_t wGraphic, uint8_t byAction, int32_t nX) {
  cEdBlock b = Block(pName, wGraphic, 1);
  b.m_byAction = byAction;
  b.m_nActionX = nX;
  return b;
}

// Every character of the sample starts here and so gets the burst as its death effect, the
// breakable block included.
cEdChara Chara(const char* pName, uint16_t wGraphic, uint16_t wSet, int32_t nHP, int32_t nScore) {
  cEdChara c;
  c.m_strName = pName;
  c.m_wGraphicNo = wGraphic;
  c.m_wAnimeSet = wSet;
  c.m_nHP = nHP;
  c.m_nScore = nScore;
  c.m_wDeadEffect = kCharaEffectBurst;
  return c;
}

// An enemy that hurts the hero by touch.
cEdChara Enemy(const char* pName, uint16_t wGraphic, int32_t nHP, int32_t nScore) {
  // Callers may override these values afterwards, as Golem() does with the animation set and the
  // body power.
  cEdChara c = Chara(pName, wGraphic, kSetEnemy, nHP, nScore);
  c.m_nBodyPower = 1;
  c.m_cBodyImpact = 2;
  c.m_wBodyEffect = kEffectSpark;
  return c;
}

cEdChara Hero() {
  cEdChara c = Chara("主人公", 1, kSetHero, 5, 0);
  c.m_byControl = 0;
  c.m_byForce = 0;
  c.m_bFixDir = 0;
  c.m_bRight = 1;
  cEdCmd jump = CharaCommand(kCmdJump, 0);
  jump.m_nnParam = {1, 0, 8, 0, 3};  // height by the key, 3 to 8 half blocks
  // Sound and animation are entry numbers of the lists BuildSampleDatabase() fills.
  jump.m_wSound = kSoundJump;
  jump.m_wAnime = kAnimeJump;
  cEdCmd shot = Shot(1, 80, 0);
  shot.m_wAnime = kAnimeAttack;
  cEdCmd sword = CharaCommand(kCmdSword, 0);
  // NewEdShot() has to come before the GetShot() lines, which write into the command's shot
  // record.
  sword.NewEdShot();
  sword.GetShot()->m_nPower = 2;
  sword.GetShot()->m_byZ = 4;
  sword.m_wAnime = kAnimeAttack;
  // One flow per key, so that walking, jumping and attacking are separate and none has to wait in
  // another's command list.
  c.m_vFlow = {KeyFlow("左へ歩く", kKeyLeft, true, {Move(kCmdMoveLine, 1, kDirLeft, 30)}),
               KeyFlow("右へ歩く", kKeyRight, true, {Move(kCmdMoveLine, 1, kDirRight, 30)}),
               KeyFlow("ジャンプ", kKeyZ, false, {jump}), KeyFlow("ショット", kKeyX, false, {shot}),
               KeyFlow("ソード", kKeyC, false, {sword})};
  return c;
}

cEdChara Walker() {
  cEdChara c = Enemy("歩く敵", 2, 2, 100);
  // There is no turn command in this flow: turning back at walls and edges is left to
  // kCmdMoveGround.
  c.m_vFlow = {Flow("歩いて折り返す", kTriggerAlways, {Move(kCmdMoveGround, 10, kDirFront, 10)})};
  return c;
}

cEdChara Flyer() {
  cEdChara c = Enemy("飛ぶ敵", 3, 1, 200);
  c.m_byFly = 1;
  // Both legs have the same numbers, so the way down cancels the way up; unequal ones would let
  // the flyer drift from its height.
  c.m_vFlow = {Flow("上下に飛ぶ", kTriggerAlways,
                    {Move(kCmdMoveLine, 12, kDirUp, 10), Move(kCmdMoveLine, 12, kDirDown, 10)})};
  return c;
}

cEdChara Shooter() {
  cEdChara c = Enemy("撃つ敵", 4, 3, 300);
  cEdCmd target = CharaCommand(kCmdTarget, 0);  // target 1 := the hero
  cEdCmd turn = CharaCommand(kCmdTurn, 1);
  turn.m_nnParam[0] = 2;         // toward target 1
  cEdCmd shot = Shot(2, 40, 1);  // aimed at the hero
  shot.m_wAnime = kAnimeShoot;
  // The order matters: the target must be set before the turn refers to it, and the wait comes
  // last to put a pause between one shot and the next.
  c.m_vFlow = {Flow("主人公を狙って撃つ", kTriggerAlways, {target, turn, shot, CharaCommand(kCmdWait, 20)})};
  return c;
}

// Built with Chara(), not Enemy(), so it is given no touch damage. Its picture 11 is the number
// that the blocks in BuildSamplePalette() leave out.
cEdChara Breakable() {
  cEdChara c = Chara("壊れるブロック", 11, 0, 1, 10);
  c.m_byGraphicKind = 0;  // the block sheet
  c.m_bBlock = 1;
  c.m_byForce = 2;
  return c;
}

cEdChara Golem() {
  cEdChara c = Enemy("ゴーレム", 1, 10, 1000);
  c.m_byGraphicKind = 4;  // the special bitmap
  // These assignments must follow Enemy(), which has already set the ordinary enemy's animation
  // set and a body power of 1.
  c.m_wAnimeSet = kSetGolem;
  c.m_byGiant = 2;
  c.m_nBodyPower = 2;
  cEdCmd shake = CharaCommand(kCmdScrEffect, 0);
  shake.m_nnParam[0] = kScrEffectShake;
  shake.m_wSound = kSoundExplosion;
  c.m_vFlow = {Flow("ゆっくり歩く", kTriggerAlways, {Move(kCmdMoveGround, 10, kDirFront, 5)}),
               Flow("倒れると揺れる", kTriggerDeath, {shake})};
  return c;
}

cEdItem Item(const char* pName, uint16_t wGraphic, uint16_t wSound, std::vector<cEdCmd> vCmd) {
  cEdItem i;
  i.m_strName = pName;
  i.m_wGraphicNo = wGraphic;
  i.m_wSound = wSound;
  i.m_vCmd = std::move(vCmd);
  return i;
}

std::vector<cEdItem> Items() {
  const int kSubjectSelf = 0, kSubjectSystem = 5;
  const int kStatusHP = 1, kSystemScore = 3, kSystemLives = 4;
  // Item commands take their kind less kItemKindOffset, here and for the picture below.
  cEdCmd clear = Command(kCmdSetItem, kCmdStageClear - kItemKindOffset);
  clear.m_nnParam[8] = 2;  // the facing kept
  cEdCmd sign = Command(kCmdSetItem, kCmdPicture - kItemKindOffset);
  sign.m_nnParam[0] = 1;  // show
  sign.m_nnParam[2] = kPictureSign;
  sign.m_nnParam[7] = 100;  // percent
  sign.m_nnParam[8] = 2;    // for a time
  sign.m_nnParam[9] = 30;
  // In the order of kItemCoin to kItemSign. Coin and gem differ only in the score they add, 100
  // and 500; the 1UP uses the same system subject but adds to the lives.
  std::vector<cEdItem> v = {
      Item("コイン", 1, kSoundCoin, {AddStatus(kCmdSetItem, kSubjectSystem, kSystemScore, 100)}),
      Item("ハート", 2, kSoundHeal, {AddStatus(kCmdSetItem, kSubjectSelf, kStatusHP, 2)}),
      Item("ゴール", 3, 0, {clear}),
      Item("1UP", 4, kSoundHeal, {AddStatus(kCmdSetItem, kSubjectSystem, kSystemLives, 1)}),
      Item("ダイヤ", 5, kSoundCoin, {AddStatus(kCmdSetItem, kSubjectSystem, kSystemScore, 500)}),
      Item("看板", 6, 0, {sign}),
  };
  // Reaches the sign by its place, so the sign must stay the last of the list.
  v.back().m_byTakeType = 1;  // read as often as touched
  return v;
}

}  // namespace

void BuildSamplePalette() {
  cEdPalette& plt = g_CommonPlt;
  // Entry 0 of each list stays and the rest is dropped, so what is inserted starts at number 1, as
  // the enums in sample_game.h expect.
  plt.m_vBlock.resize(1);
  const uint8_t kSolid = 1, kNone = 0, kDeadly = 2;
  enum { kJump = 1, kSpeed = 3, kToLeft = 4, kToRight = 5 };
  cEdBlock itemBlock = Block("？ブロック", 9, kSolid);
  itemBlock.m_byItemPlt = 1;  // a coin of the common palette
  // An index into m_vItem, which is filled further down; it holds as long as Items() returns the
  // coin first.
  itemBlock.m_wItemIndex = kItemCoin;
  // The position gives the block number, the second argument the picture. They agree up to the ice
  // (10); since picture 11 is skipped, the stone is block 11 with picture 12 and the cloud block
  // 12 with picture 13.
  plt.m_vBlock.insert(plt.m_vBlock.end(),
                      {Block("草地", 1, kSolid), Block("土", 2, kSolid), Block("レンガ", 3, kSolid),
                       Block("トゲ", 4, kDeadly), ActionBlock("ジャンプ台", 5, kJump, 10),
                       ActionBlock("左コンベア", 6, kToLeft, 20), ActionBlock("右コンベア", 7, kToRight, 20),
                       Block("草", 8, kNone), itemBlock, ActionBlock("氷", 10, kSpeed, 150),
                       Block("石", 12, kSolid), Block("雲", 13, kSolid)});
  plt.m_vChara.resize(1);
  plt.m_vChara.insert(plt.m_vChara.end(), {Hero(), Walker(), Flyer(), Shooter(), Breakable(), Golem()});
  plt.m_vItem.resize(1);
  std::vector<cEdItem> items = Items();
  plt.m_vItem.insert(plt.m_vItem.end(), items.begin(), items.end());
  // Called last, when all three lists are complete and the references between them can be
  // resolved.
  plt.Validate();
}
