// batch_atc_test.cpp -- the controller through sylvair-batch over the sample world: vectors that
// bring the aircraft onto the Ontario ILS, and a whole IFR flight from San Bernardino.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/batch_fixture.h"

namespace sylvair {
namespace {

class batch_atc : public batch_sandbox {
protected:
    // The messages printed as "ATC T: TEXT", in order.
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        std::string text = read("out.txt");
        size_t at = 0;
        while ((at = text.find("ATC ", at)) != std::string::npos) {
            size_t end = text.find('\n', at);
            out.push_back(text.substr(at, end - at));
            at = end;
        }
        return out;
    }
    // Index of the first message at or after from holding what; -1 when none.
    static int find(const std::vector<std::string>& m, const char* what, int from = 0)
    {
        for (int k = from; k < static_cast<int>(m.size()); k++)
            if (m[k].find(what) != std::string::npos) return k;
        return -1;
    }
};

TEST_F(batch_atc, vectors_from_the_south_end_established_on_the_localizer)
{
    // Over Riverside, 9 nm south of the Ontario approach, heading north, away from the course.
    std::string controls = write("ils.txt",
                                 "0 throttle=0.8 hold-ias=100 hold-alt=6000\n"
                                 "1 atc=request I L S KONT 26R ILS\n"
                                 "1 follow-atc=1\n");
    ASSERT_EQ(run("--airport KRAL --start air --alt 6000 --heading 0 --speed 100 --seconds 400 --controls '" +
                  controls + "'"),
              0)
        << read("err.txt");
    std::vector<std::string> m = messages();
    int first = find(m, "vectors KONT 26R ILS, if you would like another approach instead just tell me.");
    ASSERT_EQ(first, 0) << read("out.txt");
    EXPECT_EQ(m[0].find("ATC 1.0: november one eight zero sierra yankee turn right heading 3 5 5 descend and "
                        "maintain 3900 feet vectors"),
              0u)
        << m[0];
    int vectors = 0;
    for (const std::string& s : m) vectors += s.find("sierra yankee turn ") != std::string::npos;
    EXPECT_GE(vectors, 3);  // the turns that bring it round onto the course
    int established = find(m, "intercept localizer altimeter 29 92 cleared KONT 26R ILS contact tower.");
    ASSERT_GT(established, 0) << read("out.txt");
    // The pilot checks in with the tower: cleared to land on the ILS runway.
    EXPECT_GT(find(m, "cleared to land runway 2 6 right.", established), established) << read("out.txt");
}

TEST_F(batch_atc, ifr_flight_from_san_bernardino_to_ontario)
{
    std::string controls = write("ifr.txt",
                                 "0 plan=KONT/6000/ifr\n"
                                 "2 atc-menu=4     # pick up the plan\n"
                                 "8 atc-menu=10    # request take-off\n"
                                 "12 throttle=1 brakes=0 hold-hdg=67 hold-ias=75 follow-atc=1\n"
                                 "150 hold-hdg=265 hold-alt=6000 throttle=0.8\n");
    ASSERT_EQ(run("--seconds 400 --controls '" + controls + "'"), 0) << read("err.txt");
    std::vector<std::string> m = messages();
    static const char* const sequence[] = {
        "cleared as filed maintain at or below 3000 expect 6000 10 minutes after departure. Departure will be on on ",
        "fly runway heading cleared for take off runway 6.",
        "contact departure.",
        "radar contact. Climb to 6000 approved, proceed on course to Ontario Intl.",
        "contact center ",
        "roger proceed on course to Ontario Intl altimeter 29 92. ",
        "contact Ontario Intl approach on ",
        "vectors KONT 26R ILS, if you would like another approach instead just tell me.",
        "intercept localizer altimeter 29 92 cleared KONT 26R ILS contact tower.",
        "cleared to land runway 2 6 right.",
    };
    int at = 0;
    for (const char* s : sequence) {
        SCOPED_TRACE(s);
        int k = find(m, s, at);
        ASSERT_GE(k, at) << read("out.txt");
        EXPECT_NE(m[k].find("november one eight zero sierra yankee "), std::string::npos) << m[k];
        at = k + 1;
    }
}

}  // namespace
}  // namespace sylvair
