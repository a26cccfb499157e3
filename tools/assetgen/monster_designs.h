// The animated enemy designs of monster.dxg that live outside monsters.cpp: the earth and ground
// kinds and the asteroids. Each draws one cell (origin at the cell's top-left); `cell` counts the
// frames of a seamless loop (8, or 18 for the turning ones).
#pragma once

#include <cairo.h>

namespace assetgen::enemy {

void Quadcopter(cairo_t* cr, int cell, bool heavy);  // kinds 50, 51: homing drones with inertia
void GroundGun(cairo_t* cr, int cell);               // kind 52, on the gun pit
void RadarTruck(cairo_t* cr, int cell);              // kind 53, on the hardstand
void TandemGunship(cairo_t* cr, int cell);           // kind 54
void RocketBattery(cairo_t* cr, int cell);           // kind 56, on the bunker
void ParkedHelicopter(cairo_t* cr, int cell);        // kind 57, on the helipad
void HeavyBomber(cairo_t* cr, int cell);             // kind 58
void RadarStation(cairo_t* cr, int cell);            // kind 59, 80 x 160, 18 cells, on the launch pad

void Comet(cairo_t* cr, int cell);                   // kind 60, 80 x 160, 8 cells
void SpinningRock(cairo_t* cr, int cell, bool big);  // kinds 61 (big) and 62, 80 x 160, 18 cells

}  // namespace assetgen::enemy
