/*
 * Offers one way to get an emblem of a chosen size, together with outlines kept as text. What a
 * design is gets decided by its content: the crescent's name is compared first, a start of
 * \"icon/\" selects an icon, and anything else is read as path notation and mirrored. Since the
 * result is centred and scaled afterwards, the constants need no common size.
 */
#pragma once

#include "art/drawing.hpp"

namespace art {

/// An emblem's outline, as large as fits into the given circle. `design` is an icon's id or one of those below.
Path emblem(std::string_view design, Vec2 centre, float radius);

// A name to compare with, not path notation; the outline itself is put together in code.
inline constexpr char crescent_and_star[] = "crescent and star";

// More emblems that the icon set lacks. They are symmetrical, and each is the notation of its right half.
inline constexpr char maple_leaf[] = "M0-50 9-32 19-36 14-6 27-18 30-11 44-14 39 3 45 6 22 25 24 34 2 31 3 52 0 52Z";
// Neighbouring literals join into one string, so the blank before a closing quote matters: without
// it, -2 and 24 would run together as -224.
inline constexpr char tryzub[] = "M0-54Q5-46 4-36L3-6Q4 6 12 16L7 20 0 9ZM34-44 34 34 28 34 28-30Q21-22 20-6L26-2 "
                                 "24 4 13-1Q14-32 34-44ZM28 28 28 34 16 34Q13 47 0 56L0 14 3 14 3 28 10 28Q10 10 20 "
                                 "0L24 4Q16 12 16 28ZM3 34 3 46Q8 42 10 34Z";
inline constexpr char angkor_wat[] = "M0-48Q8-38 8-29L0-29ZM0-26 9-26 11-16 0-16ZM0-13 11-13 11 6 0 6ZM24-28Q31-20 "
                                     "31-11L17-11Q17-20 24-28ZM16-8 32-8 32 6 16 6ZM43-12Q49-4 49 6L37 6Q37-4 43-12Z"
                                     "M0 9 51 9 51 26 42 26 42 16 37 16 37 26 28 26 28 16 23 16 23 26 5 26 5 15 0 13Z"
                                     "M0 29 55 29 55 35 0 35Z";
// The top and bottom arms are halves along x 0, while the right arm is whole. Mirroring completes
// the first two and supplies the left arm.
inline constexpr char maltese_cross[] = "M0 0 0-36 20-50ZM0 0 50-20 36 0 50 20ZM0 0 20 50 0 36Z";
inline constexpr char cedar[] = "M0-48Q6-38 17-33L6-30Q16-21 30-18L10-13Q24-4 41-1L13 5Q30 15 52 18 28 26 5 21L5 32 "
                                "13 39 0 39Z";
inline constexpr char antelope_head[] = "M4-12C5-30 22-34 15-58 32-36 14-26 12-9ZM15-4Q26-18 41-15 34 2 16 2ZM0-9 "
                                        "10-6Q14 2 14 8L7 11 12 15Q7 26 7 37L0 35ZM0 38 7 40Q6 49 0 49Z";
inline constexpr char ox_head[] = "M12-16C30-18 36-30 28-48 50-28 40-6 19-7ZM21-3Q34-5 45 5 30 12 20 6ZM0-16 9-15 "
                                  "17-5 18 5 9 8 16 13 11 31 0 29ZM0 32 11 34Q15 46 0 47Z";
inline constexpr char butterfly[] = "M0-20Q7-18 3-10 6 10 0 30ZM1-20Q6-34 15-40L16-37Q8-32 3-19ZM6-6Q22-38 50-34 52-8 "
                                    "38 0L6 1ZM6 4 34 4Q44 20 30 28L32 42 24 31Q10 30 6 4ZM28-18Q28-10 35-12 42-14 "
                                    "41-24 30-26 28-18Z";
inline constexpr char royal_crown[] =
    "M0-54 3-54 3-48 9-48 9-42 3-42 3-37Q10-30 4-24L4 12 0 12ZM7-22C24-36 58-26 46 0L37 "
    "20 0 20 0 4 10 14 20 0 29 14 39-3C46-20 24-26 7-15ZM0 24 37 24 36 38 0 38ZM8 "
    "31 12 35 16 31 12 27ZM23 31 27 35 31 31 27 27Z";
inline constexpr char swallow[] = "M0-40 2-34Q8-30 7-21C24-30 44-14 54 12Q32-6 8-2L5 14Q12 32 16 52 8 34 0 26Z";

}  // namespace art
