// Guards of the flow runner's walks over a character's runs.
#pragma once

#include "game/objects/chara_base.h"
#include "game/objects/stage_world.h"

// Keeps the caller's execution context of the scene (current character,
// run and command run) across a walk that sets its own: a trigger or a
// death inside a command must not wipe the command's context.
class cExecContextSave {
 public:
  cExecContextSave()
      : m_World(World()),
        m_pChara(m_World.m_pCurChara),
        m_pRun(m_World.m_pCurRun),
        m_pCmdRun(m_World.m_pCurCmdRun) {}
  ~cExecContextSave() {
    m_World.m_pCurChara = m_pChara;
    m_World.m_pCurRun = m_pRun;
    m_World.m_pCurCmdRun = m_pCmdRun;
  }
  cExecContextSave(const cExecContextSave&) = delete;
  cExecContextSave& operator=(const cExecContextSave&) = delete;

 private:
  cStageWorld& m_World;
  cCharaBase* m_pChara;
  cFlowRun* m_pRun;
  cCmdRun* m_pCmdRun;
};

// While one lives, changes of the character's flow lists wait in its queue;
// the last one to end carries them out.
class cRunWalk {
 public:
  explicit cRunWalk(cCharaBase& chara) : m_Chara(chara) { ++m_Chara.m_nRunWalk; }
  ~cRunWalk() {
    if (--m_Chara.m_nRunWalk == 0) m_Chara.ApplyFlowChanges();
  }
  cRunWalk(const cRunWalk&) = delete;
  cRunWalk& operator=(const cRunWalk&) = delete;

 private:
  cCharaBase& m_Chara;
};
