// The sprite engine: a flat tree of sprites under one root, in creation order for moving,
// scanning and indexing, and in Z order for drawing; collisions, the dead queue and freeing.
//
// Sprites are owned by shared pointers: the engine holds one for every sprite in its tree, and a
// game variable that keeps another (a ship, say) can still read the sprite's last state after the
// engine has freed it. Nothing the engine hands out can dangle.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/picture_list.h"
#include "platform/surface.h"

namespace platform {

class TDXDraw;
class TSpriteEngine;

class TSprite : public std::enable_shared_from_this<TSprite> {
 public:
  // Joins the end of the parent's children, and its draw order at Z 0.
  explicit TSprite(TSprite* Parent);
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // The virtual operations, in slot order.
  virtual void CollideWith(TSprite* Other, bool& Done);
  virtual void DrawSelf();
  virtual void MoveSelf(int StepCount);
  virtual TRect BoundingBox() const;
  virtual bool OverlapsWith(TSprite* Other);

  double X = 0, Y = 0;
  int32_t Width = 0, Height = 0;
  int32_t Z() const { return z_; }
  bool IsDead() const { return dead_; }
  TSprite* Parent() const { return parent_; }
  TSpriteEngine* Engine() const { return engine_; }

  // Moves the sprite in the draw order: before the first sibling whose Z is at least v.
  void ChangeZ(int32_t v);
  // Queues the sprite for the next dead pass (the first call only); until then it is still
  // moved, drawn and hit.
  void MarkDead();
  // Runs CollideWith for every other sprite hit: boxes meet and OverlapsWith holds both ways.
  // Nothing happens when this sprite is already marked dead.
  void CheckCollisions();

  // Children in creation order.
  int ChildCount() const { return static_cast<int>(children_.size()); }
  TSprite* ChildAt(int i) const { return children_.at(size_t(i)).get(); }
  std::shared_ptr<TSprite> ChildRef(int i) const { return children_.at(size_t(i)); }
  // Frees every child at once, last created first; freed sprites leave the dead queue.
  void FreeChildren();

  // Whether this sprite is an image sprite (pixel tests compare only with those).
  virtual bool IsImageSprite() const { return false; }

 protected:
  friend class TSpriteEngine;
  template <class T, class... Args>
  friend std::shared_ptr<T> NewSprite(TSprite* Parent, Args&&... args);

  void Adopt(const std::shared_ptr<TSprite>& self);
  void RemoveChild(TSprite* child);
  // Where child stands in children_ (end() when it is not there).
  std::vector<std::shared_ptr<TSprite>>::iterator FindChild(const TSprite* child);
  // The draw order of the children: inserting before the first child whose Z is at least z, and
  // taking a child out of it.
  void LinkDraw(TSprite* child);
  void UnlinkDraw(TSprite* child);

  TSprite* parent_ = nullptr;
  TSpriteEngine* engine_ = nullptr;
  int32_t z_ = 0;
  bool dead_ = false;
  bool in_tree_ = false;
  // Creation numbers rise with every sprite made, so children_ is sorted by them.
  uint64_t serial_ = 0;
  std::vector<std::shared_ptr<TSprite>> children_;
  // The children in draw order, Z ascending and equal Z the later inserted first, as a list
  // through the children themselves; z_runs_ holds the first child of every Z there is, Z
  // ascending, so that an insertion finds its place among a few values of Z.
  struct ZRun {
    int32_t z;
    TSprite* first;
  };
  TSprite* draw_head_ = nullptr;
  TSprite* draw_tail_ = nullptr;
  std::vector<ZRun> z_runs_;
  TSprite* draw_prev_ = nullptr;  // neighbours in the parent's draw order
  TSprite* draw_next_ = nullptr;
  bool in_draw_ = false;
  int64_t dead_slot_ = -1;  // index in the engine's dead queue while queued
};

class TImageSprite : public TSprite {
 public:
  using TSprite::TSprite;

  const TPictureCollectionItem* Image = nullptr;
  bool PixelTest = false;
  int32_t AnimLength = 0, AnimFirst = 0;
  bool AnimRepeat = false;
  double AnimPhase = 0, AnimRate = 0;

  // The animation step.
  void MoveSelf(int StepCount) override;
  // Draws the current pattern centred in the box.
  void DrawSelf() override;
  bool OverlapsWith(TSprite* Other) override;
  bool IsImageSprite() const override { return true; }

  int CurrentPattern() const;
  // Draws `pattern` of Image with its top-left at (X, Y) rounded to whole pixels, halves to even.
  void DrawImageRounded(int pattern);
  // Top-left of the current pattern when it is centred in the box.
  int PatternLeft() const;
  int PatternTop() const;
};

class TSpriteEngine : public TSprite {
 public:
  explicit TSpriteEngine(TDXDraw* draw);
  ~TSpriteEngine() override;

  // MoveSelf of every sprite, marked-dead ones too, in creation order; sprites created meanwhile
  // first move in the next call.
  void MoveSprites(int StepCount);
  // Frees the dead queue, last queued first.
  void FreeDeadSprites();
  // DrawSelf of each sprite whose box meets the back buffer, in draw order; only while the
  // display is initialised.
  void DrawSprites();

  TDirectDrawSurface& Surface();
  int DeadCount() const { return dead_count_; }

 private:
  friend class TSprite;
  // Takes s out of the dead queue, leaving an empty slot that the dead pass skips.
  void Unqueue(TSprite* s);

  TDXDraw* draw_;
  std::vector<TSprite*> dead_queue_;  // nullptr where a queued sprite was freed before the pass
  int dead_count_ = 0;
  uint64_t frees_ = 0;  // sprites freed so far; a collision scan stops when this changes
  // Kept between calls, so that moving and drawing allocate nothing.
  std::vector<std::shared_ptr<TSprite>> move_buffer_;
  std::vector<TSprite*> draw_buffer_;
};

// Creates a sprite of class T as the last child of Parent (the virtual constructor). The
// sprite's constructor runs after it has joined the tree, so what it creates comes after it.
template <class T, class... Args>
std::shared_ptr<T> NewSprite(TSprite* Parent, Args&&... args) {
  std::shared_ptr<T> s(new T(Parent, std::forward<Args>(args)...));
  s->Adopt(s);
  return s;
}

// Two boxes overlap when, on both axes, each starts before the other ends.
inline bool BoxesOverlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The component on the form: the engine with its root sprite.
class TDXSpriteEngine {
 public:
  explicit TDXSpriteEngine(TDXDraw* draw) : Engine(draw) {}
  TSpriteEngine Engine;
};

}  // namespace platform
