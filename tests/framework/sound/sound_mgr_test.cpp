// The music manager with recording players: the kind a slot's extension
// gives, which player a play reaches and what it stops, a play of the
// slot that is current, failures that stop all music, the own MIDI stream
// players when the outside MIDI library is not there, a missing Ogg player
// that leaves MIDI playing, slots and channels outside the tables, and
// shutting down.
#include "framework/sound/sound_mgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/report.h"
#include "tests/support/fake_midi_out.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
using Lines = std::vector<std::string>;

// Runs the music manager against two fake players that write every call into one shared list. A
// test fills slots with SetSlot, starts them with Play, then takes the list with Calls and
// compares it exactly, so the order of calls is part of what is checked. Whether a fake play
// succeeds depends only on its path. When the fake MIDI library is told not to open, the manager's
// stream players run instead, on a fake output and a real MIDI file in the temporary folder.
struct sPlayers {
  // One list for both players, so calls to one can be ordered against calls to the other.
  Lines vCalls;
  // The answer of Load; a test changes it before Init, which is where the manager asks.
  int bOggLoads = 1;
  // The answer of Open; 0 makes the manager play MIDI with its own stream players.
  int bLibOpens = 1;
};

// Plays paths that hold "ok".
bool Playable(const char* pPath) {
  // An empty path and the pieces the tables start with hold no "ok", so playing them fails unless
  // a test sets another path.
  return std::strstr(pPath, "ok") != nullptr;
}

class cFakeOgg : public iOggPlayer {
 public:
  // The manager owns the player, while the record is shared with the fixture, which can go on
  // reading it whatever the manager does with the player.
  explicit cFakeOgg(std::shared_ptr<sPlayers> p) : m_p(std::move(p)) {}
  int Load() override {
    m_p->vCalls.push_back("Ogg Load");
    return m_p->bOggLoads;
  }
  int Create(int nCount) override {
    m_p->vCalls.push_back("Ogg Create " + std::to_string(nCount));
    return 1;
  }
  int Play(int nChannel, const sOggSlot* pSlot, uint32_t bLoop, uint32_t nVolume) override {
    // Written before the answer is worked out, so refused plays show up too. The fields are
    // channel, path, loop and volume; an empty path leaves two spaces in a row.
    m_p->vCalls.push_back("Ogg Play " + std::to_string(nChannel) + " " + pSlot->strPath + " " +
                          std::to_string(bLoop) + " " + std::to_string(nVolume));
    return Playable(pSlot->strPath) ? 1 : 0;
  }
  void Stop() override { m_p->vCalls.push_back("Ogg Stop"); }
  void Release() override { m_p->vCalls.push_back("Ogg Release"); }

 private:
  std::shared_ptr<sPlayers> m_p;
};

class cFakeMidiLib : public iMidiLibPlayer {
 public:
  explicit cFakeMidiLib(std::shared_ptr<sPlayers> p) : m_p(std::move(p)) {}
  int Open(uint32_t bDirectMusic) override {
    m_p->vCalls.push_back("Lib Open " + std::to_string(bDirectMusic));
    return m_p->bLibOpens;
  }
  int Play(int nListId, const sMidiSlot* pSlot, uint32_t bLoop, uint32_t nVolume) override {
    // Same layout as the Ogg line, with the list id in the channel's place; the tests expect the
    // manager to pass the channel there.
    m_p->vCalls.push_back("Lib Play " + std::to_string(nListId) + " " + pSlot->strPath + " " +
                          std::to_string(bLoop) + " " + std::to_string(nVolume));
    return Playable(pSlot->strPath) ? 1 : 0;
  }
  void Stop(uint32_t bPause) override { m_p->vCalls.push_back("Lib Stop " + std::to_string(bPause)); }
  void Unload() override { m_p->vCalls.push_back("Lib Unload"); }

 private:
  std::shared_ptr<sPlayers> m_p;
};

class SoundMgrTest : public ::testing::Test {
 protected:
  // The manager is given a factory for MIDI outputs rather than an output. Each output it makes
  // records into the same midi_.
  SoundMgrTest()
      : players_(std::make_shared<sPlayers>()),
        midi_(std::make_shared<sFakeMidi>()),
        mgr_(std::unique_ptr<iOggPlayer>(new cFakeOgg(players_)),
             std::unique_ptr<iMidiLibPlayer>(new cFakeMidiLib(players_)),
             [this] { return std::unique_ptr<iMidiOut>(new cFakeMidiOut(midi_)); }) {}
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    // The stream players read this file for real; the fake players go by the path alone.
    WriteFileBytes(dir_.path() / "ok.mid", HexFixture("midi/format1.mid.hex"));
    // Boxes and close requests outlast a test, so leftovers are thrown away before anything is
    // counted.
    TakeShownBoxes();
    TakeCloseRequests();
  }
  Lines Calls() {
    Lines v;
    // Swapping empties the record, so each call returns only what happened since the one before.
    // Tests also call it just to drop the set-up calls.
    v.swap(players_->vCalls);
    return v;
  }
  int Init(uint32_t bDirectMusic = 0) {
    // Two channels, so 0 and 1 are valid. The manager works on the tables of slots_ themselves,
    // and tests read its changes there.
    return mgr_.Init(2, slots_.Ogg(), slots_.Midi(), slots_.Count(), bDirectMusic);
  }

  TempDir dir_;
  std::shared_ptr<sPlayers> players_;
  std::shared_ptr<sFakeMidi> midi_;
  cMusicSlots slots_ = cMusicSlots::Game();
  // Declared last, so it is built after the records and tables it uses and destroyed before them.
  cSoundMgr mgr_;
};

TEST(MusicSlotsTest, TheProgramsTablesStartWithTheirPieces) {
  cMusicSlots game = cMusicSlots::Game();
  ASSERT_EQ(game.Count(), 5);
  const char* const names[] = {"Title", "WorldMap", "Challenge", "Option", "Stage"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(std::string(game.Ogg()[i].strPath), std::string("bgm\\") + names[i] + ".ogg");
    EXPECT_EQ(std::string(game.Midi()[i].strPath), std::string("bgm\\") + names[i] + ".mid");
    EXPECT_EQ(game.Ogg()[i].nVolume, 100u);
  }
  cMusicSlots editor = cMusicSlots::Editor();
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_STREQ(editor.Ogg()[0].strPath, "bgm\\Free.ogg");
  EXPECT_STREQ(editor.Midi()[0].strPath, "bgm\\Free.mid");
}

TEST_F(SoundMgrTest, InitOpensTheMidiLibraryLoadsTheOggPlayerAndMakesTheChannels) {
  EXPECT_EQ(Init(1), 1);
  EXPECT_TRUE(mgr_.IsInit());
  EXPECT_TRUE(mgr_.UsesMidiLib());
  // The exact order matters: MIDI library, then Ogg player, then as many Ogg channels as Init was
  // given.
  EXPECT_EQ(Calls(), (Lines{"Lib Open 1", "Ogg Load", "Ogg Create 2"}));
  EXPECT_EQ(mgr_.CurrentSlot(), -1);
  // The tables already name .ogg and .mid files, yet no kind is decided until SetSlot looks at an
  // extension.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mgr_.SlotKind(i), cSoundMgr::kNone);
  mgr_.Term();
  EXPECT_EQ(Calls(), (Lines{"Ogg Release", "Lib Unload"}));
  EXPECT_FALSE(mgr_.IsInit());
  // A second Term finds nothing set up and must not release the players again.
  mgr_.Term();
  EXPECT_EQ(Calls(), Lines());
}

TEST_F(SoundMgrTest, TheExtensionDecidesTheKind) {
  ASSERT_EQ(Init(), 1);
  struct Case {
    const char* pPath;
    int nResult;
    int32_t nKind;
    const char* pOgg;   // the Ogg record afterwards
    const char* pMidi;  // the MIDI record afterwards
    uint32_t nOggVolume;
    uint32_t nMidiVolume;
  };
  // A known extension changes only its own table and leaves the other at its piece and volume 100.
  // Only all-lower and all-upper spellings count, and an upper-case .MID is stored in lower case.
  // An unknown extension returns 0 but still writes path and volume to both tables. With no
  // extension both records are emptied; the dot in "bgm.d\\x" belongs to the folder.
  const Case cases[] = {
      {"bgm\\x.MID", 1, cSoundMgr::kMidi, "bgm\\Title.ogg", "bgm\\x.mid", 100, 70},
      {"bgm\\x.mid", 1, cSoundMgr::kMidi, "bgm\\Title.ogg", "bgm\\x.mid", 100, 70},
      {"bgm\\x.ogg", 1, cSoundMgr::kOgg, "bgm\\x.ogg", "bgm\\Title.mid", 70, 100},
      {"bgm\\x.OGG", 1, cSoundMgr::kOgg, "bgm\\x.OGG", "bgm\\Title.mid", 70, 100},
      {"bgm\\x.Ogg", 0, cSoundMgr::kNone, "bgm\\x.Ogg", "bgm\\x.Ogg", 70, 70},
      {"bgm\\x.wav", 0, cSoundMgr::kNone, "bgm\\x.wav", "bgm\\x.wav", 70, 70},
      {"bgm\\x", 0, cSoundMgr::kNone, "", "", 0, 0},
      {"bgm.d\\x", 0, cSoundMgr::kNone, "", "", 0, 0},
      {"", 0, cSoundMgr::kNone, "", "", 0, 0},
  };
  for (const Case& c : cases) {
    cMusicSlots fresh = cMusicSlots::Game();
    // A new Init for each case also clears the kind the last one decided. The tables live for one
    // pass only, so the manager must move to the new ones.
    ASSERT_EQ(mgr_.Init(1, fresh.Ogg(), fresh.Midi(), fresh.Count(), 0), 1);
    EXPECT_EQ(mgr_.SetSlot(0, c.pPath, 70), c.nResult) << c.pPath;
    EXPECT_EQ(mgr_.SlotKind(0), c.nKind) << c.pPath;
    EXPECT_STREQ(fresh.Ogg()[0].strPath, c.pOgg) << c.pPath;
    EXPECT_STREQ(fresh.Midi()[0].strPath, c.pMidi) << c.pPath;
    EXPECT_EQ(fresh.Ogg()[0].nVolume, c.nOggVolume) << c.pPath;
    EXPECT_EQ(fresh.Midi()[0].nVolume, c.nMidiVolume) << c.pPath;
    EXPECT_STREQ(fresh.Ogg()[1].strPath, "bgm\\WorldMap.ogg");  // other slots stay
  }
  // The last pass's tables are gone by now, so the manager is shut down before anything else can
  // use them.
  mgr_.Term();
}

// A path that would not fit the records is refused with a report line, and
// the slot plays nothing.
TEST_F(SoundMgrTest, APathTooLongForTheRecordsIsRefused) {
  ASSERT_EQ(Init(), 1);
  ASSERT_EQ(mgr_.SetSlot(1, "ok.ogg", 100), 1);
  // 256 letters and the extension make the 260 bytes named in the report line.
  const std::string strLong = std::string(256, 'a') + ".ogg";
  EXPECT_EQ(mgr_.SetSlot(1, strLong.c_str(), 100), 0);
  // The refusal also wipes the "ok.ogg" set before it; the slot does not fall back to its old
  // path.
  EXPECT_STREQ(slots_.Ogg()[1].strPath, "");
  EXPECT_EQ(mgr_.SlotKind(1), cSoundMgr::kNone);
  EXPECT_NE(ReadTextFile(dir_.path() / "report.txt").find("cSoundMgr::SetSlot 1: path of 260 bytes refused"),
            std::string::npos);
  // 250 letters and "k.ogg" make 255 bytes, which still fit.
  const std::string strFits = std::string(250, 'o') + "k.ogg";
  EXPECT_EQ(mgr_.SetSlot(1, strFits.c_str(), 100), 1);
  EXPECT_EQ(std::string(slots_.Ogg()[1].strPath), strFits);
}

TEST_F(SoundMgrTest, OggAndMidiPlayOnTheirPlayersAndStopTheOther) {
  ASSERT_EQ(Init(), 1);
  Calls();
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 60), 1);
  ASSERT_EQ(mgr_.SetSlot(1, "ok.MID", 80), 1);
  // The arguments are channel, slot, loop and force.
  EXPECT_EQ(mgr_.Play(1, 0, 1, 1), 1);
  // The new piece starts first, and the other player is stopped only once that has worked.
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 1 ok.ogg 1 60", "Lib Stop 0"}));
  EXPECT_EQ(mgr_.ChannelKind(1), cSoundMgr::kOgg);
  EXPECT_EQ(mgr_.CurrentSlot(), 0);
  EXPECT_EQ(mgr_.Play(1, 1, 0, 1), 1);
  EXPECT_EQ(Calls(), (Lines{"Lib Play 1 ok.mid 0 80", "Ogg Stop"}));
  EXPECT_EQ(mgr_.ChannelKind(1), cSoundMgr::kMidi);
  mgr_.Stop();
  // Stop silences both players whatever is playing, MIDI first; after a failed play the order is
  // the other way round.
  EXPECT_EQ(Calls(), (Lines{"Lib Stop 0", "Ogg Stop"}));
}

// A slot of no decided kind tries the Ogg player, then the MIDI player;
// what neither plays stops all music.
TEST_F(SoundMgrTest, AnUndecidedSlotTriesOggThenMidi) {
  ASSERT_EQ(Init(), 1);
  Calls();
  // The 0 says only that no kind was decided. The path is stored in both tables, which is why the
  // play below can succeed.
  ASSERT_EQ(mgr_.SetSlot(2, "ok.wav", 40), 0);
  EXPECT_EQ(mgr_.Play(0, 2, 1, 1), 1);
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 0 ok.wav 1 40", "Lib Stop 0"}));
  // The MIDI record of the slot, which the Ogg player refused.
  ASSERT_EQ(mgr_.SetSlot(3, "bad.Ogg", 40), 0);
  // Written straight into the table after SetSlot, so the two records differ; the play below shows
  // that the manager reads the table at that moment.
  std::strcpy(slots_.Midi()[3].strPath, "ok.mid");
  EXPECT_EQ(mgr_.Play(0, 3, 1, 1), 1);
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 0 bad.Ogg 1 40", "Lib Play 0 ok.mid 1 40", "Ogg Stop"}));
  ASSERT_EQ(mgr_.SetSlot(3, "bad.Ogg", 40), 0);
  EXPECT_EQ(mgr_.Play(0, 3, 1, 1), 0);
  // Both players refuse, so each one is stopped, including the one that was playing ok.mid.
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 0 bad.Ogg 1 40", "Lib Play 0 bad.Ogg 1 40", "Ogg Stop", "Lib Stop 0"}));
  // A failed play leaves no slot current, so even an unforced play of the slot would be tried
  // again.
  EXPECT_EQ(mgr_.CurrentSlot(), -1);
  EXPECT_EQ(mgr_.ChannelKind(0), cSoundMgr::kNone);
}

TEST_F(SoundMgrTest, FailuresStopAllMusic) {
  ASSERT_EQ(Init(), 1);
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  // Something has to be playing first, so the failures below have music to stop.
  ASSERT_EQ(mgr_.Play(0, 0, 1, 1), 1);
  Calls();
  // An emptied slot, a file the Ogg player refuses, one the MIDI library
  // refuses.
  ASSERT_EQ(mgr_.SetSlot(1, "none", 100), 0);
  EXPECT_EQ(mgr_.Play(0, 1, 1, 1), 0);
  // The emptied slot has no kind, so both players are asked, with an empty path and volume 0.
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 0  1 0", "Lib Play 0  1 0", "Ogg Stop", "Lib Stop 0"}));
  ASSERT_EQ(mgr_.SetSlot(1, "bad.ogg", 100), 1);
  EXPECT_EQ(mgr_.Play(0, 1, 1, 1), 0);
  // The kind is decided here, so the MIDI library is not tried as a second choice.
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 0 bad.ogg 1 100", "Ogg Stop", "Lib Stop 0"}));
  ASSERT_EQ(mgr_.SetSlot(1, "bad.mid", 100), 1);
  EXPECT_EQ(mgr_.Play(0, 1, 1, 1), 0);
  EXPECT_EQ(Calls(), (Lines{"Lib Play 0 bad.mid 1 100", "Ogg Stop", "Lib Stop 0"}));
  EXPECT_EQ(mgr_.CurrentSlot(), -1);
}

TEST_F(SoundMgrTest, TheCurrentSlotPlaysAgainOnlyWhenForced) {
  ASSERT_EQ(Init(), 1);
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  ASSERT_EQ(mgr_.Play(0, 0, 1, 0), 1);
  Calls();
  EXPECT_EQ(mgr_.Play(0, 0, 1, 0), 1);
  // Stop leaves the slot current. An unforced play of it therefore returns 1 and starts nothing; a
  // caller that wants the music back must force it.
  mgr_.Stop();
  Calls();
  EXPECT_EQ(mgr_.Play(0, 0, 1, 0), 1);  // even after a stop
  EXPECT_EQ(Calls(), Lines());
  EXPECT_EQ(mgr_.Play(0, 0, 1, 1), 1);
  EXPECT_EQ(Calls(), (Lines{"Ogg Play 0 ok.ogg 1 100", "Lib Stop 0"}));
}

TEST_F(SoundMgrTest, NotSetUpEveryCallIsHarmless) {
  // Before Init these calls return 1 without doing anything, so a 1 does not prove that a slot was
  // set or music started.
  EXPECT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  EXPECT_EQ(mgr_.Play(0, 0, 1, 1), 1);
  EXPECT_EQ(mgr_.SetChannels(3), 1);
  mgr_.Stop();
  mgr_.Term();
  EXPECT_EQ(Calls(), Lines());
  EXPECT_STREQ(slots_.Ogg()[0].strPath, "bgm\\Title.ogg");
  // Nor does a set-up with no tables or channels take.
  EXPECT_EQ(mgr_.Init(1, nullptr, slots_.Midi(), 5, 0), 0);
  // Zero channels are refused before either player is opened, as the empty call list shows.
  EXPECT_EQ(mgr_.Init(0, slots_.Ogg(), slots_.Midi(), 5, 0), 0);
  EXPECT_FALSE(mgr_.IsInit());
  EXPECT_EQ(Calls(), Lines());
}

// A slot or channel outside the tables is reported and plays nothing; the
// caller's tables are not touched.
TEST_F(SoundMgrTest, SlotsAndChannelsOutsideTheTablesAreRefused) {
  ASSERT_EQ(Init(), 1);
  Calls();
  EXPECT_EQ(mgr_.SetSlot(5, "ok.ogg", 100), 0);
  EXPECT_EQ(mgr_.SetSlot(-1, "ok.ogg", 100), 0);
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  EXPECT_EQ(mgr_.Play(0, 5, 1, 1), 0);
  EXPECT_EQ(mgr_.Play(2, 0, 1, 1), 0);
  // A refused play does not stop the music either, unlike a play that fails in a player.
  EXPECT_EQ(Calls(), Lines());
  // One close request for each of the four refused calls: slots 5 and -1 in SetSlot, slot 5 and
  // channel 2 in Play.
  EXPECT_EQ(TakeCloseRequests(), 4);
  EXPECT_EQ(mgr_.Play(1, 0, 1, 1), 1);
}

// Without the outside MIDI library the own stream players play MIDI, one
// per channel.
TEST_F(SoundMgrTest, WithoutTheMidiLibraryTheOwnStreamPlayersPlay) {
  players_->bLibOpens = 0;
  // A MIDI library that does not open is no failure of Init, unlike an Ogg player that does not
  // load.
  ASSERT_EQ(Init(), 1);
  EXPECT_FALSE(mgr_.UsesMidiLib());
  EXPECT_EQ(mgr_.Streams().Channels(), 2);
  Calls();
  ASSERT_EQ(mgr_.SetSlot(4, "ok.MID", 100), 1);
  EXPECT_EQ(mgr_.Play(1, 4, 1, 1), 1);
  // Only the Ogg player is stopped; the MIDI library that did not open gets no call.
  EXPECT_EQ(Calls(), (Lines{"Ogg Stop"}));
  ASSERT_NE(mgr_.Streams().At(1), nullptr);
  EXPECT_EQ(mgr_.Streams().At(1)->State(), cMidiStream::kPlaying);
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  EXPECT_EQ(mgr_.Play(1, 0, 1, 1), 1);
  // Starting Ogg stops the stream but keeps its player, so its state can still be read.
  EXPECT_EQ(mgr_.Streams().At(1)->State(), cMidiStream::kStopped);
  // A MIDI file the stream player cannot read stops all music.
  ASSERT_EQ(mgr_.SetSlot(4, "missing.mid", 100), 1);
  // SetSlot accepted the path because it judges the extension alone; the missing file shows only
  // when it is played.
  EXPECT_EQ(mgr_.Play(0, 4, 1, 1), 0);
  mgr_.Term();
  // Term drops the stream players, so pointers taken from At must not be used after it.
  EXPECT_EQ(mgr_.Streams().Channels(), 0);
  Calls();
}

// Without the Ogg player (the user was told by its loader) the manager
// runs on: MIDI plays, Ogg fails harmlessly.
TEST_F(SoundMgrTest, WithoutTheOggPlayerMidiStillPlays) {
  players_->bOggLoads = 0;
  // The 0 reports the missing Ogg player, yet the manager is set up. IsInit tells this apart from
  // an Init that was refused.
  EXPECT_EQ(Init(), 0);
  EXPECT_TRUE(mgr_.IsInit());
  EXPECT_FALSE(mgr_.HasOgg());
  // No Create follows a failed Load.
  EXPECT_EQ(Calls(), (Lines{"Lib Open 0", "Ogg Load"}));
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  ASSERT_EQ(mgr_.SetSlot(1, "ok.mid", 100), 1);
  ASSERT_EQ(mgr_.SetSlot(2, "ok.wav", 100), 0);
  EXPECT_EQ(mgr_.Play(0, 0, 1, 1), 0);
  // The Ogg player is not even asked, but the failure still stops all music, here just the MIDI
  // library.
  EXPECT_EQ(Calls(), (Lines{"Lib Stop 0"}));
  EXPECT_EQ(mgr_.Play(0, 1, 1, 1), 1);
  EXPECT_EQ(mgr_.Play(0, 2, 1, 1), 1);  // straight to MIDI
  EXPECT_EQ(Calls(), (Lines{"Lib Play 0 ok.mid 1 100", "Lib Play 0 ok.wav 1 100"}));
  mgr_.Stop();
  mgr_.Term();
  // Stop leaves out the Ogg player, while Term releases it even though its Load failed.
  EXPECT_EQ(Calls(), (Lines{"Lib Stop 0", "Ogg Release", "Lib Unload"}));
  EXPECT_EQ(TakeCloseRequests(), 0);
}

// A second set-up starts afresh.
TEST_F(SoundMgrTest, InitAgainShutsDownFirst) {
  ASSERT_EQ(Init(), 1);
  ASSERT_EQ(mgr_.SetSlot(0, "ok.ogg", 100), 1);
  ASSERT_EQ(mgr_.Play(0, 0, 1, 1), 1);
  Calls();
  cMusicSlots editor = cMusicSlots::Editor();
  ASSERT_EQ(mgr_.Init(1, editor.Ogg(), editor.Midi(), editor.Count(), 0), 1);
  // The old players are shut down completely before they are opened again, now with one channel.
  EXPECT_EQ(Calls(), (Lines{"Ogg Release", "Lib Unload", "Lib Open 0", "Ogg Load", "Ogg Create 1"}));
  EXPECT_EQ(mgr_.CurrentSlot(), -1);
  EXPECT_EQ(mgr_.SlotKind(0), cSoundMgr::kNone);
  // Slot 0 was current before the second Init. Had that been kept, this unforced play would return
  // 1 without trying the new piece.
  EXPECT_EQ(mgr_.Play(0, 0, 1, 0), 0);  // "bgm\\Free.ogg" is not there
}

}  // namespace
