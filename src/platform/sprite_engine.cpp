#include "platform/sprite_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/coordinates.h"
#include "platform/display.h"

namespace platform {

namespace {

// Inserts s before the first sprite of the list whose Z is at least z.
void InsertByZ(std::vector<TSprite*>& list, TSprite* s, int32_t z) {
  auto it = std::find_if(list.begin(), list.end(), [z](TSprite* o) { return o->Z() >= z; });
  list.insert(it, s);
}

}  // namespace

TSprite::TSprite(TSprite* Parent) : parent_(Parent) {
  if (!parent_) return;
  engine_ = parent_->engine_;
  // The owning pointer is not there yet while constructors run: hold a placeholder that owns
  // nothing, replaced by Adopt once the object is complete.
  parent_->children_.push_back(std::shared_ptr<TSprite>(this, [](TSprite*) {}));
  InsertByZ(parent_->draw_list_, this, 0);
  in_tree_ = true;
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
  auto& kids = parent_->children_;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (it->get() == this) {
      *it = self;
      return;
    }
  }
}

void TSprite::RemoveChild(TSprite* child) {
  auto& dl = draw_list_;
  dl.erase(std::remove(dl.begin(), dl.end(), child), dl.end());
  if (engine_) {
    auto& q = engine_->dead_queue_;
    q.erase(std::remove(q.begin(), q.end(), child), q.end());
  }
  if (engine_) ++engine_->frees_;
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      std::shared_ptr<TSprite> keep = std::move(*it);  // released after the lists are consistent
      children_.erase(it);
      child->in_tree_ = false;
      return;
    }
  }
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
    auto& dl = parent_->draw_list_;
    dl.erase(std::remove(dl.begin(), dl.end(), this), dl.end());
    z_ = v;
    InsertByZ(dl, this, v);
  } else {
    z_ = v;
  }
}

void TSprite::MarkDead() {
  if (dead_) return;
  dead_ = true;
  if (engine_ && in_tree_) engine_->dead_queue_.push_back(this);
}

void TSprite::CheckCollisions() {
  if (dead_ || !engine_) return;
  const TRect box = BoundingBox();
  // The sprites there are when the scan starts; what a handler creates is met by later scans.
  // Freeing sprites while a scan runs would leave the rest of the list dangling: the engine
  // counts its frees, and a scan whose handler freed anything stops there.
  std::vector<TSprite*> others;
  others.reserve(engine_->children_.size());
  for (const auto& c : engine_->children_) others.push_back(c.get());
  const uint64_t frees = engine_->frees_;
  for (TSprite* o : others) {
    if (engine_->frees_ != frees) break;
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
  FreeChildren();
}

TDirectDrawSurface& TSpriteEngine::Surface() { return draw_->Surface(); }

void TSpriteEngine::MoveSprites(int StepCount) {
  const std::vector<std::shared_ptr<TSprite>> sprites = children_;
  for (const auto& s : sprites)
    if (s->in_tree_) s->MoveSelf(StepCount);
}

void TSpriteEngine::FreeDeadSprites() {
  while (!dead_queue_.empty()) {
    TSprite* s = dead_queue_.back();
    dead_queue_.pop_back();
    if (s->parent_ && s->in_tree_) s->parent_->RemoveChild(s);
  }
}

void TSpriteEngine::DrawSprites() {
  if (!draw_ || !draw_->Initialized()) return;
  const TRect screen = Surface().ClientRect();
  const std::vector<TSprite*> order = draw_list_;
  for (TSprite* s : order)
    if (BoxesOverlap(s->BoundingBox(), screen)) s->DrawSelf();
}

}  // namespace platform
