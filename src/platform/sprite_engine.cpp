#include "platform/sprite_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/coordinates.h"
#include "platform/display.h"

namespace platform {

namespace {

// Sprites are made on the main thread only.
uint64_t next_serial = 0;

}  // namespace

TSprite::TSprite(TSprite* Parent) : parent_(Parent), serial_(++next_serial) {
  if (!parent_) return;
  engine_ = parent_->engine_;
  // The owning pointer is not there yet while constructors run: hold a placeholder that owns
  // nothing, replaced by Adopt once the object is complete.
  parent_->children_.push_back(std::shared_ptr<TSprite>(this, [](TSprite*) {}));
  in_tree_ = true;
  parent_->LinkDraw(this);
}

TSprite::~TSprite() {
  FreeChildren();
  // Only a sprite whose constructor failed is still in the tree here.
  if (in_tree_ && parent_) {
    TSprite* parent = parent_;
    in_tree_ = false;
    parent->RemoveChild(this);
  }
}

void TSprite::Adopt(const std::shared_ptr<TSprite>& self) {
  if (!parent_) return;
  auto it = parent_->FindChild(this);
  if (it != parent_->children_.end()) *it = self;
}

std::vector<std::shared_ptr<TSprite>>::iterator TSprite::FindChild(const TSprite* child) {
  auto it = std::lower_bound(children_.begin(), children_.end(), child->serial_,
                             [](const std::shared_ptr<TSprite>& c, uint64_t serial) { return c->serial_ < serial; });
  return it != children_.end() && it->get() == child ? it : children_.end();
}

void TSprite::LinkDraw(TSprite* child) {
  const int32_t z = child->z_;
  auto run = std::lower_bound(z_runs_.begin(), z_runs_.end(), z, [](const ZRun& r, int32_t v) { return r.z < v; });
  // Before the first child whose Z is at least z: the first of its run.
  TSprite* next = run != z_runs_.end() ? run->first : nullptr;
  if (run != z_runs_.end() && run->z == z) run->first = child;
  else z_runs_.insert(run, {z, child});
  TSprite* prev = next ? next->draw_prev_ : draw_tail_;
  child->draw_prev_ = prev;
  child->draw_next_ = next;
  (prev ? prev->draw_next_ : draw_head_) = child;
  (next ? next->draw_prev_ : draw_tail_) = child;
  child->in_draw_ = true;
}

void TSprite::UnlinkDraw(TSprite* child) {
  if (!child->in_draw_) return;
  auto run = std::lower_bound(z_runs_.begin(), z_runs_.end(), child->z_,
                              [](const ZRun& r, int32_t v) { return r.z < v; });
  if (run != z_runs_.end() && run->first == child) {
    TSprite* next = child->draw_next_;
    if (next && next->z_ == child->z_) run->first = next;
    else z_runs_.erase(run);
  }
  (child->draw_prev_ ? child->draw_prev_->draw_next_ : draw_head_) = child->draw_next_;
  (child->draw_next_ ? child->draw_next_->draw_prev_ : draw_tail_) = child->draw_prev_;
  child->draw_prev_ = child->draw_next_ = nullptr;
  child->in_draw_ = false;
}

void TSprite::RemoveChild(TSprite* child) {
  UnlinkDraw(child);
  if (engine_) {
    engine_->Unqueue(child);
    ++engine_->frees_;
  }
  auto it = FindChild(child);
  if (it == children_.end()) return;
  std::shared_ptr<TSprite> keep = std::move(*it);  // released after the lists are consistent
  children_.erase(it);
  child->in_tree_ = false;
}

void TSprite::CollideWith(TSprite*, bool&) {}
void TSprite::DrawSelf() {}
void TSprite::MoveSelf(int) {}

TRect TSprite::BoundingBox() const {
  const int x = TruncCoordinate(X), y = TruncCoordinate(Y);
  return {x, y, x + Width, y + Height};
}

bool TSprite::OverlapsWith(TSprite*) { return true; }

void TSprite::ChangeZ(int32_t v) {
  if (parent_ && in_tree_) {
    parent_->UnlinkDraw(this);
    z_ = v;
    parent_->LinkDraw(this);
  } else {
    z_ = v;
  }
}

void TSprite::MarkDead() {
  if (dead_) return;
  dead_ = true;
  if (engine_ && in_tree_) {
    engine_->dead_queue_.push_back(this);
    dead_slot_ = static_cast<int64_t>(engine_->dead_queue_.size()) - 1;
    ++engine_->dead_count_;
  }
}

void TSprite::CheckCollisions() {
  TSpriteEngine* const engine = engine_;
  if (dead_ || !engine) return;
  const TRect box = BoundingBox();
  // The sprites there are when the scan starts: those a handler creates join the end of the list
  // and are met by later scans. Freeing sprites would shift the list: the engine counts its
  // frees, and a scan whose handler freed anything stops there.
  const std::vector<std::shared_ptr<TSprite>>& others = engine->children_;
  const size_t count = others.size();
  const uint64_t frees = engine->frees_;
  for (size_t i = 0; i < count; ++i) {
    if (engine->frees_ != frees) break;
    TSprite* o = others[i].get();
    if (o == this || !BoxesOverlap(box, o->BoundingBox())) continue;
    if (!OverlapsWith(o) || !o->OverlapsWith(this)) continue;
    bool done = false;
    CollideWith(o, done);  // Done only skips the children of the hit sprite: in a flat tree, nothing
  }
}

void TSprite::FreeChildren() {
  while (!children_.empty()) RemoveChild(children_.back().get());
}

// --- image sprites -------------------------------------------------------------------------

void TImageSprite::MoveSelf(int StepCount) {
  AnimPhase += AnimRate * StepCount;
  if (AnimRepeat) {
    if (AnimLength > 0 && AnimPhase >= AnimLength) AnimPhase = std::fmod(AnimPhase, AnimLength);
  } else if (AnimPhase >= AnimLength) {
    AnimPhase = AnimLength - 1;
    AnimRate = 0;
  }
  if (AnimPhase < 0) {
    AnimPhase = 0;
    AnimRate = 0;
  }
}

int TImageSprite::CurrentPattern() const { return AnimFirst + static_cast<int>(std::trunc(AnimPhase)); }

int TImageSprite::PatternLeft() const {
  return BoundingBox().Left + (Width - (Image ? Image->CellWidth() : 0)) / 2;
}

int TImageSprite::PatternTop() const {
  return BoundingBox().Top + (Height - (Image ? Image->CellHeight() : 0)) / 2;
}

void TImageSprite::DrawSelf() {
  if (!Image || !engine_) return;
  Image->DrawPattern(engine_->Surface(), PatternLeft(), PatternTop(), CurrentPattern());
}

void TImageSprite::DrawImageRounded(int pattern) {
  Image->DrawPattern(Engine()->Surface(), RoundCoordinate(X), RoundCoordinate(Y), pattern);
}

bool TImageSprite::OverlapsWith(TSprite* Other) {
  if (!PixelTest || !Other->IsImageSprite()) return true;
  auto* o = static_cast<TImageSprite*>(Other);
  if (!Image || !o->Image) return false;
  const int ax = PatternLeft(), ay = PatternTop(), bx = o->PatternLeft(), by = o->PatternTop();
  const int y0 = std::max(ay, by), y1 = std::min(ay + Image->CellHeight(), by + o->Image->CellHeight());
  const int pa = CurrentPattern(), pb = o->CurrentPattern();
  // Row by row, two runs of drawn pixels meet when they overlap on the screen.
  for (int y = y0; y < y1; ++y) {
    const auto ra = Image->RowRuns(pa, y - ay), rb = o->Image->RowRuns(pb, y - by);
    const TPictureCollectionItem::Run* i = ra.begin;
    const TPictureCollectionItem::Run* j = rb.begin;
    while (i != ra.end && j != rb.end) {
      const int a0 = ax + i->x, a1 = a0 + i->len, b0 = bx + j->x, b1 = b0 + j->len;
      if (a0 < b1 && b0 < a1) return true;
      if (a1 <= b1) ++i;
      else ++j;
    }
  }
  return false;
}

// --- the engine ----------------------------------------------------------------------------

TSpriteEngine::TSpriteEngine(TDXDraw* draw) : TSprite(nullptr), draw_(draw) { engine_ = this; }

TSpriteEngine::~TSpriteEngine() {
  dead_queue_.clear();
  dead_count_ = 0;
  FreeChildren();
}

TDirectDrawSurface& TSpriteEngine::Surface() { return draw_->Surface(); }

void TSpriteEngine::Unqueue(TSprite* s) {
  const int64_t slot = s->dead_slot_;
  if (slot < 0) return;
  s->dead_slot_ = -1;
  if (size_t(slot) < dead_queue_.size() && dead_queue_[size_t(slot)] == s) {
    dead_queue_[size_t(slot)] = nullptr;
    if (--dead_count_ == 0) dead_queue_.clear();
  }
}

void TSpriteEngine::MoveSprites(int StepCount) {
  // The sprites there are now, each kept alive while it moves even when freed meanwhile; the
  // buffer is the engine's, taken for the call so that a nested call cannot share it.
  std::vector<std::shared_ptr<TSprite>> sprites = std::move(move_buffer_);
  sprites.assign(children_.begin(), children_.end());
  for (const auto& s : sprites)
    if (s->in_tree_) s->MoveSelf(StepCount);
  sprites.clear();
  move_buffer_ = std::move(sprites);
}

void TSpriteEngine::FreeDeadSprites() {
  while (!dead_queue_.empty()) {
    TSprite* s = dead_queue_.back();
    dead_queue_.pop_back();
    if (!s) continue;  // freed since it was queued
    s->dead_slot_ = -1;
    --dead_count_;
    if (s->parent_ && s->in_tree_) s->parent_->RemoveChild(s);
  }
}

void TSpriteEngine::DrawSprites() {
  if (!draw_ || !draw_->Initialized()) return;
  const TRect screen = Surface().ClientRect();
  std::vector<TSprite*> order = std::move(draw_buffer_);
  order.clear();
  for (TSprite* s = draw_head_; s; s = s->draw_next_) order.push_back(s);
  for (TSprite* s : order)
    if (BoxesOverlap(s->BoundingBox(), screen)) s->DrawSelf();
  draw_buffer_ = std::move(order);
}

}  // namespace platform
