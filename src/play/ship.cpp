/*
 * Sets up a new ship as player 1's; record() reads player at each call, so a later change takes
 * effect.
 */
#include "play/ship.h"

#include "frame/globals.h"

tship::tship(platform::TSprite* Parent) : TImageSprite(Parent) {
  Image = &ship_list->Items[0];
  Width = Image->CellWidth();
  Height = Image->CellHeight();
  X = 320;
  Y = 450;
  ChangeZ(3);
  PixelTest = true;
  // The next satellite created belongs to player 1.
  active_player = 1;
}

TPlayerRec& tship::record() const { return player == 0 ? player1 : player2; }
