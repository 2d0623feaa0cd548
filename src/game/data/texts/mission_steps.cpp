/*
 * Holds the wording of each mission step and looks it up by mission and step number. There are two
 * separate lists, one for main and one for branch missions, and a mission's place in its list is
 * its id. Both public functions only choose a list and leave the range checks to StepLine, which
 * answers with an empty text instead of failing. The lines keep their colour marks, so whoever
 * shows them has to understand the marks or strip them.
 */
#include <vector>

#include "game/data/texts/mission_string.h"

namespace dw::MissionString {
namespace {

using Steps = std::vector<std::string_view>;

// The order follows MissionMainTitle, so a mission inserted or moved here must be inserted or
// moved there and in the other main tables as well. Missions differ in length: mission 0 has 2
// steps and mission 13 has 11. Lines that look like duplicates are separate steps. Mission 5 says
// "Kill all zombies" at indexes 2, 3 and 4, and removing one would pull later steps forward and
// leave the last index without a text. The vectors are filled at run time during start-up, so a
// static initialiser in another source file must not count on finding them ready.
const std::vector<Steps> kMainSteps{
    // 0: Beginner's Luck
    {
        "Go and check the [17B5FF]broken house[-]",
        "Kill all [E71E1D]enemies[-]",
    },
    // 1: The Shooting Star
    {
        "Get to [36D80F]Shoot'em Up game",
        "Pass at least [E71E1D]2 rounds[-] in Shoot'em Up game",
    },
    // 2: Bounty Hunter
    {
        "Head to the [17B5FF]Canyon[-]",
        "Kill all [E71E1D]enemies[-]",
        "Get to [17B5FF]the other side of the Canyon[-]",
        "Kill all [E71E1D]enemies[-]",
    },
    // 3: Lost Horse
    {
        "Go to the [17B5FF]Jail[-]",
        "Find the [36D80F]horse[-]",
        "Bring the horse back to [36D80F]Ross[-]",
    },
    // 4: Just Whisky
    {
        "Find and shoot [36D80F]the WHISKY[-] in the [17B5FF]Desert[-]",
        "Find and shoot [36D80F]the WHISKY[-] in the [17B5FF]Forest[-]",
        "Find and shoot [36D80F]the WHISKY[-] in the [17B5FF]Cemetery[-]",
    },
    // 5: Gloomy Day
    {
        "Enter the [17B5FF]Cemetery[-]",
        "Check the [17B5FF]house[-]",
        "Kill all [E71E1D]zombies[-]",
        "Kill all [E71E1D]zombies[-]",
        "Kill all [E71E1D]zombies[-]",
    },
    // 6: Dear Deer
    {
        "Head to the [17B5FF]Forest[-]",
        "Collect 3 [36D80F]deerskins[-]",
        "Return to [36D80F]Quentin[-]",
    },
    // 7: Separated Cowboys
    {
        "Go to the [17B5FF]Jail[-]",
        "Clear the [E71E1D]enemies[-] and find [36D80F]Quarlo[-]",
        "Get rid of the [E71E1D]enemies[-] and get back to [36D80F]Jebbit[-]",
    },
    // 8: Treasure Hunter
    {
        "Check the [17B5FF]Cave[-]",
        "Kill all [E71E1D]monsters[-]",
        "Go deeper into the [17B5FF]Cave[-]",
        "Kill all [E71E1D]monsters[-]",
        "Check the [17B5FF]exit area[-]",
        "Kill the [E71E1D]monsters boss[-]",
    },
    // 9: Bounty Hunter II
    {
        "Head to the [17B5FF]Forest[-]",
        "Get rid of the [E71E1D]enemies[-]",
        "Get to the [17B5FF]Forest[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
    },
    // 10: No Rest on Boot Hill
    {
        "Head to the [17B5FF]Cemetery[-]",
        "Kill all [E71E1D]enemies[-]",
        "Enter the [17B5FF]Cemetery[-]",
        "Kill all [E71E1D]enemies and zombies[-]",
        "Kill all [E71E1D]enemies and zombies[-]",
        "Kill all [E71E1D]enemies and zombies[-]",
    },
    // 11: This is the end?
    {
        "Get out of the Bar",
        "Kill all [E71E1D]people[-] in Town",
        "Leave the Town",
    },
    // 12: Chaos Resurrection
    {
        "Check what's wrong out of the Bar",
        "Kill the [E71E1D]vicious animals[-] appeared",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
    },
    // 13: Lost Cowboy
    {
        "Find [36D80F]3 Lost Cowboy[-] elsewhere",
        "Kill the [E71E1D]enemies[-] in the canyon",
        "Check the [17B5FF]Cemetery to find [36D80F]Lost Cowboy[-][-]",
        "Clear the [E71E1D]enemies[-] and talk to [36D80F]Lost Cowboy[-]",
        "Bring the [36D80F]Lost Cowboy[-] back",
        "Check the [17B5FF]Jail[-] to find another [36D80F]Lost Cowboy[-]",
        "Clear the [E71E1D]enemies[-] and talk to [36D80F]Lost Cowboy[-]",
        "Bring the [36D80F]Lost Cowboy[-] back",
        "Check the [17B5FF]Forest[-] to find the last [36D80F]Lost Cowboy[-][-]",
        "Clear the [E71E1D]enemies[-] and talk to [36D80F]Lost Cowboy[-]",
        "Bring the [36D80F]Lost Cowboy[-] back",
    },
    // 14: Quentin's Dilemma
    {
        "Kill all [E71E1D]animals[-] and collect their [36D80F]skins[-]",
        "Kill all [E71E1D]animals[-] and collect their [36D80F]skins[-]",
        "Kill all [E71E1D]animals[-] and collect their [36D80F]skins[-]",
        "Kill all [E71E1D]animals[-] and collect their [36D80F]skins[-]",
    },
    // 15: Beginner's Restart
    {
        "Go and check the [17B5FF]broken house[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Some kind of deja-vu? Get back to [36D80F]Frank[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
    },
    // 16: The Last Long Ride
    {
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
    },
};

// Ids start again from 0 here, in the order of MissionBranchTitle: id 9 is "Separated Cowboys II"
// in this list but "Bounty Hunter II" in the main one. Repeated lines count as steps of their own
// here too. Mission 12 has seven equal lines, so indexes 0 to 6 are valid for it, and mission 16
// sends the player back to Frank at indexes 4, 8 and 9. The 3 minutes of missions 11 to 13 are
// written out in each step and again in MissionBranchDescribe, so a new limit has to be entered in
// both places.
const std::vector<Steps> kBranchSteps{
    // 0: Greedy Gambler
    {
        "Get to [36D80F]Blackjack[-]",
        "Play [36D80F]Blackjack[-]and win [E71E1D]2 rounds[-]",
    },
    // 1: Darts
    {
        "Get to [36D80F]Darts game",
        "Finish the Darts in [E71E1D]4 rounds[-]",
    },
    // 2: Range Rider
    {
        "Get to [36D80F]The Range Rider[-] game",
        "Win at least [E71E1D]silver trophy[-] in the race",
    },
    // 3: Quick or Dead
    {
        "Get to [36D80F]Quick Draw game",
        "Pass all [E71E1D]5 rounds[-] of the Quick Draw",
    },
    // 4: Death in the Woods
    {
        "Go to the [17B5FF]Forest[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
    },
    // 5: Ghost in the Cemetery
    {
        "Go to the [17B5FF]Cemetery[-]",
        "Kill all [E71E1D]enemies and zombies[-]",
        "Kill all [E71E1D]enemies and zombies[-]",
        "Kill all [E71E1D]enemies and zombies[-]",
    },
    // 6: Wild Wolves
    {
        "Enter the [17B5FF]Cemetery[-]",
        "Collect 5 [36D80F]wolfskin[-]",
        "Collect 5 [36D80F]wolfskin[-]",
        "Get back to [36D80F]Quentin[-]",
    },
    // 7: Bare Bear
    {
        "Go to the [17B5FF]Forest[-]",
        "Collect 1 [36D80F]bearskin[-]",
        "Get back to [36D80F]Quentin[-]",
    },
    // 8: Jailed Jaguar
    {
        "Go to the [17B5FF]Jail[-]",
        "Collect 1 [36D80F]jaguar skin[-]",
        "Get back to [36D80F]Quentin[-]",
    },
    // 9: Separated Cowboys II
    {
        "Go to the [17B5FF]Cemetery[-]",
        "Kill all [E71E1D]zombies",
        "Go and find [36D80F]Jebbit[-]",
        "Jebbit is not here, go to the [17B5FF]Cave[-]",
        "Kill all [E71E1D]monsters[-]",
        "Find [36D80F]Jebbit[-]",
        "Clear the [E71E1D]monsters[-] and talk to [36D80F]Jebbit[-]",
        "Get rid of the [E71E1D]monsters[-] and get back to [36D80F]Quarlo[-]",
    },
    // 10: Bounty Hunter III
    {
        "Go check the [17B5FF]Cave[-]",
        "Kill all [E71E1D]enemies and monsters[-]",
        "Go deeper into the [17B5FF]Cave[-]",
        "Kill all [E71E1D]enemies and monsters[-]",
        "Kill all [E71E1D]enemies and monsters[-]",
        "Kill all [E71E1D]enemies and monsters[-]",
    },
    // 11: Zombie Killer
    {
        "Kill all [E71E1D]zombies[-] in 3 minutes",
        "Kill all [E71E1D]zombies[-] in 3 minutes",
        "Kill all [E71E1D]zombies[-] in 3 minutes",
        "Kill all [E71E1D]zombies[-] in 3 minutes",
        "Kill all [E71E1D]zombies[-] in 3 minutes",
    },
    // 12: Monster Hunter
    {
        "Kill all [E71E1D]monsters[-] in 3 minutes",
        "Kill all [E71E1D]monsters[-] in 3 minutes",
        "Kill all [E71E1D]monsters[-] in 3 minutes",
        "Kill all [E71E1D]monsters[-] in 3 minutes",
        "Kill all [E71E1D]monsters[-] in 3 minutes",
        "Kill all [E71E1D]monsters[-] in 3 minutes",
        "Kill all [E71E1D]monsters[-] in 3 minutes",
    },
    // 13: Killing Machine
    {
        "Kill all [E71E1D]enemies[-] in 3 minutes",
        "Kill all [E71E1D]enemies[-] in 3 minutes",
        "Kill all [E71E1D]enemies[-] in 3 minutes",
        "Kill all [E71E1D]enemies[-] in 3 minutes",
        "Kill all [E71E1D]enemies[-] in 3 minutes",
        "Kill all [E71E1D]enemies[-] in 3 minutes",
    },
    // 14: Stranger Quest
    {
        "Get to the [17B5FF]Forest[-] and find the other stranger",
        "Kill all [E71E1D]enemies[-] on the road",
        "Get to the [17B5FF]Forest[-] and find the other stranger",
        "Kill all [E71E1D]enemies[-] and find the other stranger",
        "Get back to the Stranger",
    },
    // 15: Quentin's Lost
    {
        "Check the [17B5FF]Cave[-]",
        "Check the [17B5FF]Cave[-]",
        "Kill all [E71E1D]enemies[-] and check the drop",
        "Go deeper into the [17B5FF]Cave[-]",
        "Kill all [E71E1D]enemies[-] and check their drop",
        "Kill all [E71E1D]enemies[-] and check their drop",
        "Kill all [E71E1D]enemies[-] and check their drop",
        "Get back to [36D80F]Quentin[-]",
    },
    // 16: Ghost And Glory
    {
        "Go to the [17B5FF]Cemetery[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Get back to [36D80F]Frank[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Kill all [E71E1D]enemies[-]",
        "Get back to [36D80F]Frank[-]",
        "Get back to [36D80F]Frank[-]",
    },
};

// Shared by both kinds of mission, so that they treat bad numbers alike. The result is a view of a
// string literal, not of the vector's own storage; it stays valid for the whole run and the caller
// has nothing to free. For the main list, ID 3 with index 1 gives the line about finding the
// horse, while ID 3 with index 3 gives an empty text because that mission has only steps 0 to 2.
std::string_view StepLine(const std::vector<Steps>& missions, int ID, int index) {
  // This test has to come before the subscript below, since operator[] on a vector does not check
  // its range. With 17 missions, ids 0 to 16 pass, while -1 and 17 end here. std::ssize is signed,
  // so the comparison with an int involves no conversion to unsigned.
  if (ID < 0 || ID >= std::ssize(missions)) return "";
  // A reference, so that a lookup does not copy the mission's whole vector of steps.
  const Steps& steps = missions[ID];
  // The limit is this mission's own number of steps, not one shared by the list: index 4 exists
  // for main mission 5 but not for main mission 2, which has four steps. An empty text can
  // therefore mean either an unknown mission or an index past its last step, and the caller cannot
  // tell which.
  return index < 0 || index >= std::ssize(steps) ? "" : steps[index];
}

}  // namespace

// ID is the same number that indexes MissionMainTitle. An id of a branch mission is not detected
// as wrong here: it simply selects the main mission with that number.
std::string_view GetLittleMissionMainDescribe(int ID, int index) {
  return StepLine(kMainSteps, ID, index);
}

// Takes ids of the branch list only. ID 0 with index 1 gives the Blackjack line, where the main
// function would give the one about killing all enemies.
std::string_view GetLittleMissionBranchDescribe(int ID, int index) {
  return StepLine(kBranchSteps, ID, index);
}

}  // namespace dw::MissionString
