/*
 * Defines the fixed texts of the missions and the loading screen; there is no logic here. The
 * mission tables run in parallel: one id picks the title, the giver's line and two optional
 * objectives, once for main missions and once for branch missions. The step texts live in separate
 * lists that follow the same two orders. Since position is the only link between these tables, a
 * change of order in one has to be made in all tables of its kind.
 */
#include "game/data/texts/mission_string.h"

namespace dw::MissionString {

// The order here defines the main ids, counted along each source line: "Lost Horse" starts the
// second line and is id 3, "Lost Cowboy" is id 13. A further mission needs a larger size here and
// in the header, an entry in the other main tables and a list in kMainSteps. constinit makes the
// compiler insist that the table is ready before any run-time initialisation, so static
// initialisers elsewhere may read it.
constinit const Texts<17> MissionMainTitle{
    "Beginner's Luck",    "The Shooting Star",    "Bounty Hunter",
    "Lost Horse",         "Just Whisky",          "Gloomy Day",
    "Dear Deer",          "Separated Cowboys",    "Treasure Hunter",
    "Bounty Hunter II",   "No Rest on Boot Hill", "This is the end?",
    "Chaos Resurrection", "Lost Cowboy",          "Quentin's Dilemma",
    "Beginner's Restart", "The Last Long Ride",
};

// Long lines are split into neighbouring literals, which the compiler joins; only a comma ends an
// entry. A comma lost between two entries would merge two missions and shift those after them. The
// space before a split belongs to the text: entry 3 needs it to read "back to me?". The speaker's
// name is part of the string too, not a separate field. Entries 0 and 15 are the same words for
// two different missions.
constinit const Texts<17> MissionMainDescribe{
    "[36D80F]FRANK[-]: Huh, you are back! Going to take down some bad guys, don't ya?",
    "[36D80F]EVE[-]: Feeling bored? Get to the shooting range and fire some bullets!",
    "[36D80F]BLONDIE[-]: Wanna make some fortune? I just have a good job for ya!",
    "[36D80F]ROSS[-]: One of my horses got lost in the wild, would you find him and bring back to "
    "me?",
    "[36D80F]SMITH[-]: There's some inconspicuous collectables around here, try grab some and it "
    "would sell a good price.",
    "[36D80F]HECTOR[-]: Hey, bro! I dare you to go into there, something weird might happen, "
    "hehe...",
    "[36D80F]QUENTIN[-]: If you got some deer skin in your pocket, I'd love to pay a good price "
    "for them.",
    "[36D80F]JEBBIT[-]: Me and my brother were separated by the bad guys, could you find him and "
    "take him back?",
    "[36D80F]HECTOR[-]: Hey you again! I heard there's tons of treasures in the mine, you know, "
    "hehe...",
    "[36D80F]BLONDIE[-]: A big villain was last seen at the forest, go take him down!",
    "[36D80F]FRANK[-]: Hate to say this but, we need you to kill anyone or anything in that "
    "cemetery!",
    "[36D80F]EVE[-]: We all trapped in this west world, we all repeat the same thing over and over "
    "again, please give us the way out!",
    "[36D80F]EVE[-]:No, you shouldn't be back, something is wrong, this world is terribly wrong!",
    "[36D80F]SMITH[-]:Hey, you are...new here? The strange thing is, I recognize your face but I "
    "don't think I've ever seen you before.",
    "[36D80F]QUENTIN[-]: I really don't remember how I end up here, and those animals, they, they "
    "really shouldn't be here!",
    "[36D80F]FRANK[-]: Huh, you are back! Going to take down some bad guys, don't ya?",
    "[36D80F]WILLIAM[-]: Well, this one is easy, just kill anyone.",
};

// The first optional objective. Mission 4 pairs "Finish in 180 seconds" here with "Use only
// shotgun" in the second table. Mission 11 is empty in both, and its place must be kept, or
// missions 12 to 16 would show the objective of the mission after them.
constinit const Texts<17> SpecialMissionMainDescibe1{
    "2 headshots",
    "Get a 10 combo",
    "Over 50% hit rate",
    "Finish in 150 seconds",
    "Finish in 180 seconds",
    "Knife kill 3 zombies or more",
    "Kill a deer with 1 bullet",
    "3 headshots",
    "Over 60% hit rate",
    "Kill canyon enemies on horse",
    "5 headshots",
    "",
    "Over 70% hit rate",
    "Knife kill 8 enemies or more",
    "Finish in 200 seconds",
    "15 headshots",
    "Kill all enemies on horse",
};

// The second optional objective, under the same ids as the first. The amounts are plain words:
// nothing in this table links "110 seconds" or "1000 golds" to a rule, so the wording and whatever
// tests the objective have to be kept in step by hand.
constinit const Texts<17> SpecialMissionMainDescibe2{
    "Over 50% hit rate",
    "Win 1000 golds",
    "Use only pistol",
    "Finish in 110 seconds",
    "Use only shotgun",
    "No using blood vial",
    "Over 70% hit rate",
    "Use only shotgun",
    "Do not use blood vial",
    "Use only pistol",
    "Knife kill 5 enemies or more",
    "",
    "Use only shotgun",
    "10 headshots",
    "Do not use blood vial",
    "Over 80% hit rate",
    "Use only pistol",
};

// Branch ids are counted across and then down, two to a source line: "Greedy Gambler" is 0,
// "Darts" 1 and "Range Rider" 2. They overlap with the main ids, so an id means something only
// together with its kind: 16 is "Ghost And Glory" here and "The Last Long Ride" among the main
// missions.
constinit const Texts<17> MissionBranchTitle{
    "Greedy Gambler",     "Darts",
    "Range Rider",        "Quick or Dead",
    "Death in the Woods", "Ghost in the Cemetery",
    "Wild Wolves",        "Bare Bear",
    "Jailed Jaguar",      "Separated Cowboys II",
    "Bounty Hunter III",  "Zombie Killer",
    "Monster Hunter",     "Killing Machine",
    "Stranger Quest",     "Quentin's Lost",
    "Ghost And Glory",
};

// Follows the ids of MissionBranchTitle, with long lines joined from several literals as in the
// main table. Entries 11 to 13 state a limit of 3 minutes that kBranchSteps repeats in each step
// of those missions, so the two texts have to change together.
constinit const Texts<17> MissionBranchDescribe{
    "[36D80F]CHRIS[-]: Those guys are there playin' cards forever, I want them away!",
    "[36D80F]CHRIS[-]: That darts there is not just a decoration, go and fly some rounds.",
    "[36D80F]ROSS[-]: Try challenge the record and become a true range rider!",
    "[36D80F]EVE[-]: Duel is always the most popular pastime here if, you know, you're not afraid "
    "of death.",
    "[36D80F]FRANK[-]: The forest is not very peaceful recently, go and check it if you get the "
    "time. ",
    "[36D80F]FRANK[-]: I know I know, and this time is the cemetery. Be careful, there're not just "
    "humans.",
    "[36D80F]QUENTIN[-]: Hey, time for some wild hunting, go kill some wild wolves and take their "
    "skins.",
    "[36D80F]QUENTIN[-]: You ever see a bear in the forest? I heard that the golds for a bear skin "
    "could make you retired for a good while!",
    "[36D80F]QUENTIN[-]: Seems you're well trained, but this time, be extremely careful, it's "
    "agile and vicious, and yet, it's worth the danger.",
    "[36D80F]QUARLO[-]: Hey, it's me, Quarlo, thank you for saving my ass last time, but I haven't "
    "seen my brother for a while, could you help finding him?",
    "[36D80F]BLONDIE[-]: Still hanging around? I heard the head of YKW is worth a lot of money, "
    "last time checked, he hid himself in a cave.",
    "[36D80F]WILLIAM[-]: Within 3 minutes, kill all zombies.",
    "[36D80F]WILLIAM[-]: Within 3 minutes, kill all monsters.",
    "[36D80F]WILLIAM[-]: Within 3 minutes, kill all enemies.",
    "[36D80F]Stranger[-]: You must hurry, he is in danger, and so are we!",
    "[36D80F]Quentin[-]: I think I lost something back in the cave, could you help?",
    "[36D80F]FRANK[-]: Did I ever told you to check the cemetery? Damn I'm too old for this!",
};

// Unlike the main tables, both branch tables give each mission an objective, so none is empty.
// Some are stricter forms of the mission itself: mission 1 asks for 4 rounds of darts in its steps
// and for 2 rounds here. The equal entries 6, 7 and 8 belong to three different hunts and must all
// stay.
constinit const Texts<17> SpecialMissionBranchDescibe1{
    "Finish within 5 rounds",
    "Finish in 2 rounds",
    "Win gold medal",
    "Finish in one play",
    "Use only pistol",
    "4 headshots",
    "Finish in 120 seconds",
    "Finish in 120 seconds",
    "Finish in 120 seconds",
    "Over 70% hit rate",
    "Knife kill 3 enemies or more",
    "Knife kill 5 zombies or more",
    "Knife kill 5 monsters or more",
    "Knife kill 5 enemies or more",
    "Finish in 3 minutes",
    "Use Only Shotgun",
    "Do not use blood vial",
};

// Laid out four to a source line, so the first entry of the third line is id 8 and the lone last
// one is id 16. Missions 0 to 2 ask for 1000 golds but mission 3 for 1500, which is easy to miss
// in this layout.
constinit const Texts<17> SpecialMissionBranchDescibe2{
    "Win 1000 golds",        "Win 1000 golds",        "Win 1000 golds",    "Win 1500 golds",
    "Over 60% hit rate",     "Do not use blood vial", "Do not get hurt",   "Do not get hurt",
    "Do not get hurt",       "Use only pistol",       "10 headshots",      "Do not use blood vial",
    "Do not use blood vial", "Use Only Shotgun",      "Over 80% hit rate", "15 Headshots",
    "Use Only Pistol",
};

// These are not tied to mission ids, so the order carries no link to the other tables; the size
// does have to match the declaration in the header. The tips go from general advice and places to
// persons (entries 14 to 24) and animals (25 to 29). Several state rules of the game in words,
// such as which animal's skin expands which capacity, and need a new wording when such a rule
// changes.
constinit const Texts<30> LoadingTips{
    "Having trouble dealing with the enemies? Upgrade your weapon to get more attack damage!",
    "Materials, can be dropped from enemies or chests, use them to upgrade your guns.",
    "You can find many treasures and resources from the chests sold in the store.",
    "Some animals only come out between a certain time of the day, make sure you don't miss them.",
    "Don't get too far from your enemy, the gun damage will reduce if you shoot from a long "
    "distance.",
    "Does this town has a name, well, it's just Town, Town Town, you happy?",
    "If you were taken down anywhere in this world, you can be recovered from the bar, where is "
    "always safe and sound.",
    "The Canyon next to the Town is wide and leading to many directions, as you can see it in the "
    "map.",
    "The abandoned Jail, used to be a place for those heinous out-laws. Now? Why not go check it "
    "out yourself?",
    "Guess there are not just sand in the west, get to the forest at times if you want some fresh "
    "air.",
    "It seems never sunny in the cemetery, some says cause there are gloomy creatures.",
    "Be extremely careful of those monster in that mysterious cave, using high-damage weapon is "
    "necessary!",
    "Wear a suit of clothes could give you some special power-ups.",
    "Whisky bottles, you know that, hidden every where in this world, worth a lot, and I mean, A "
    "LOT!",
    "Frank, the sheriff of the town, well, you don't mess with the sheriff of the town.",
    "Chris is the bar owner, not the bartender, he hates when people call him that.",
    "Eve, what a beautiful name, you must wonder why she end up here.",
    "Ross, a simple groom, not special, not heroic, not even know why he is here.",
    "Good ol' Smith, one of the first men here in town, you don't want to disturb him when he's "
    "working.",
    "Blondie is always in the bar, seems never sober, you could be surprised if you know what "
    "he've been through.",
    "Hector is the person you must encounter in your life, creepy, wicked and treacherous.",
    "Quentin...wait, who named this one? You really run out of names?! By the way, he is a "
    "business man.",
    "Jebbit is a new cowboy here, accompanied with his brother, looking for some treasure I think.",
    "You can barely call Quarlo as a cowboy, cowhearted maybe!",
    "If you stay here enough time, you will meet William, a man you must be familiar from "
    "somewhere else.",
    "Fox can be easily found outside the Town, whose skin can be used to expand your Blood Vial "
    "capacity.",
    "Deer can be easily found in the Forest, whose skin can be used to expand your Big Blood Vial "
    "capacity.",
    "Wolves, normally stay in the Cemetery, you can use their skin to expand your Pistol Ammo "
    "capacity.",
    "Bear, huge and grumpy, sometimes can be found in the Forest, their skin is well enough to "
    "expand your Shotgun Ammo capacity.",
    "Jaguar, a rare animal which can be found at the Jail sometimes, you can use their skin to "
    "expand your Rifle Ammo capcity.",
};

}  // namespace dw::MissionString
