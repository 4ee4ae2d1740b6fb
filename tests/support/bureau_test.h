#pragma once
// The test double of the desktop: records every call and answers the
// password prompt from a queue.

#include "app/bureau.h"

#include <deque>
#include <string>
#include <vector>

namespace plivarel::test {

class BureauTest : public Bureau {
public:
    struct Boite {
        std::string corps, titre;
    };
    struct Invite {
        std::string message, titre;
    };

    int bips = 0;
    int fins = 0;
    std::vector<Boite> boites;
    std::vector<Invite> invites;
    // Answers of the next prompts; an empty queue answers as a dismissed prompt.
    std::deque<std::string> reponses;

    void bip() override { ++bips; }
    void boiteMessage(std::string_view corps, std::string_view titre) override
    {
        boites.push_back({std::string(corps), std::string(titre)});
    }
    std::string saisieCachee(std::string_view message, std::string_view titre) override
    {
        invites.push_back({std::string(message), std::string(titre)});
        if (reponses.empty())
            return {};
        std::string r = reponses.front();
        reponses.pop_front();
        return r;
    }
    void termine() override { ++fins; }
};

} // namespace plivarel::test
