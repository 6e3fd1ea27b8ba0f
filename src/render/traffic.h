// traffic.h -- the ten other aircraft flying around the user: their creation within or on the
// 30 nm ring, and their four lights in the outside view.
#pragma once

namespace sylvair {

constexpr float TRAFFIC_RANGE_NM = 30.0f;

// (Re)creates traffic aircraft k: anywhere 1 puts it anywhere within 30 nm (a new flight),
// 0 on the 30 nm ring (one that flew out of range), heading roughly towards the user.
void make_a_plane(int k, int anywhere);
// Its tail, right wing, left wing and nose lights in the locked view gworld.
void draw_a_plane(int k);

}  // namespace sylvair
