// The stage play scene's lists of timed objects: the overlays (message
// windows, game-wait markers, item pictures), the running effects and the
// pictures of the picture command. The objects themselves (messages,
// effects, pictures) derive from cSceneObj and say by their update when
// they are finished.
//
// Drawing a list never deletes while the list could be walked by someone
// else: a nested frame loop (thPause) draws while the game-loop thread
// stands inside a command in the middle of a list walk. Finished objects are
// marked; Sweep removes them on the game-loop thread at the start of the
// play frame. An object with an owner (the command that pushed it, or the
// extra-life notice) is never swept: its owner removes it.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

struct cSurfaceRef;

class cSceneObj {
 public:
  cSceneObj() = default;
  cSceneObj(const cSceneObj&) = default;
  cSceneObj& operator=(const cSceneObj&) = default;
  virtual ~cSceneObj() = default;
  // One frame: moves (unless bPaused and the object is not pause-proof) and
  // draws onto the target; 1 when the object is finished.
  virtual int Update(const cSurfaceRef& target, int bPaused) = 0;

  int32_t m_bFinished = 0;         // Update reported the end; drawn no more
  const void* m_pOwner = nullptr;  // removed only by this owner
};

class cSceneObjList {
 public:
  cSceneObjList() = default;
  cSceneObjList(const cSceneObjList&) = delete;
  cSceneObjList& operator=(const cSceneObjList&) = delete;

  // Appends an object (the list owns it); returns it.
  cSceneObj* Add(std::unique_ptr<cSceneObj> pObj);
  // Every object not yet finished updates and draws itself; finished ones
  // are marked. With bSweep (the play frame's own drawing on the game-loop
  // thread) the unowned finished ones then go at once.
  // fnWhich, when given, picks the objects of this pass (the pictures
  // behind or in front).
  void DrawAll(const cSurfaceRef& target, int bPaused, int bSweep,
               const std::function<bool(const cSceneObj&)>& fnWhich = nullptr);
  // Deletes the finished objects that no owner holds.
  void Sweep();
  // The owner's removal of its object; false when it is not in the list.
  bool Remove(const cSceneObj* pObj);
  // Ends every object: the unowned ones go at once, the owned ones are
  // drawn no more and wait for their owners (a command's "remove all").
  void FinishAll();
  // Deletes every object, owned or not (the stage ends or restarts).
  void Clear() { m_List.clear(); }

  size_t Size() const { return m_List.size(); }
  bool Empty() const { return m_List.empty(); }
  const std::list<std::unique_ptr<cSceneObj>>& Objects() const { return m_List; }

 private:
  std::list<std::unique_ptr<cSceneObj>> m_List;
};
