#pragma once
// Every store key the game reads or writes by name, with its type and the
// default an absent key reads as. Keys made at run time (the currencies,
// which start with the save code; the achievement and furniture keys named
// by the rule tables) are read through the helpers that build them.

#include "platform/store/StoreKey.h"

namespace ll::keys {

// The save and where the player is.
inline constexpr IntKey first{"first", 0};            // 1 once the save was set up
inline constexpr StringKey code{"code", ""};          // the save code, 16 hex digits
inline constexpr IntKey language{"langfordata", 0};   // 0 English, 1 Russian
inline constexpr IntKey place{"place", 0};            // 0 upper room, 1 lower room
inline constexpr IntKey outtrip{"outtrip", 0};        // 0 home, 1 park, 2 city, 3 forest, 4 seaside
inline constexpr StringKey outLastTime{"outLastTime", ""};
inline constexpr IntKey bouttime{"bouttime", 14};     // minutes before the next departure
inline constexpr IntKey parkgock{"parkgock", 0};      // 1 = the forest was visited on this park outing
inline constexpr IntKey endbefore{"endbefore", 0};
inline constexpr IntKey endafter{"endafter", 0};

// Title and loading.
inline constexpr IntKey logofirst{"logofirst", 0};    // 99 once the prologue was seen
inline constexpr IntKey titlesets{"titlesets", 0};    // 1 from the title until the first room applied the sound

// Conversation and love.
inline constexpr IntKey talk{"talk", 5};
inline constexpr IntKey lovepoint{"lovepoint", 0};
inline constexpr IntKey lovelv{"lovelv", 0};
inline constexpr IntKey lovemax{"lovemax", 40};
inline constexpr IntKey lovemaxnotifi{"lovemaxnotifi", 0};
inline constexpr FloatKey talkspeed{"talkspeed", 0.03f};
inline constexpr IntKey talkheartcount{"talkheartcount", 0};
inline constexpr IntKey talkendcnt{"talkendcnt", 0};
inline constexpr IntKey talkending{"talkending", 0};
inline constexpr IntKey likeending{"likeending", 0};
inline constexpr IntKey addtxt{"addtxt", 0};
inline constexpr IntKey sleepTxt{"sleepTxt", 0};

// The information card.
inline constexpr StringKey nickname{"nickname", "???"};
inline constexpr IntKey setnick{"setnick", 0};      // 99 once he has a nickname
inline constexpr IntKey setrenick{"setrenick", 0};  // 1 once it was changed (allowed once)

// Stickers, the wall frame and the ending box.
inline constexpr IntKey frameopen{"frameopen", 0};    // 1 once any sticker was placed: the frame opens
inline constexpr IntKey allacvdone{"allacvdone", 0};  // stickers placed, 0 to 30
inline constexpr IntKey thankYouForPlay{"_thank_you_for_play", 0};          // the all-endings achievement
inline constexpr IntKey thankYouForPlayPlus{"_thank_you_for_playplus", 0};  // its sticker placed

// Furniture levels (the conversation, the rooms and the shops read them).
inline constexpr IntKey booklv{"booklv", 0};
inline constexpr IntKey walllv{"walllv", 0};
inline constexpr IntKey lightlv{"lightlv", 0};
inline constexpr IntKey windowlv{"windowlv", 0};
inline constexpr IntKey seedlv{"seedlv", 0};
inline constexpr IntKey bedlv{"bedlv", 0};
inline constexpr IntKey desklv{"desklv", 0};
inline constexpr IntKey cabinetlv{"cabinetlv", 0};
inline constexpr IntKey ruglv{"ruglv", 0};
inline constexpr IntKey bedmaxlv{"bedmaxlv", 0};  // 1 or 2: the large bed from the city

// Furniture colours: the paint cans unlocked and the colour chosen (0 its own look).
inline constexpr IntKey reformshop{"reformshop", 0};       // 1 once the reform panel is usable
inline constexpr IntKey canBook{"shoppalette6", 0};
inline constexpr IntKey canBigBed{"shoppalette7", 0};
inline constexpr IntKey canDesk{"shoppalette8", 0};
inline constexpr IntKey canWall{"shoppalette9", 0};
inline constexpr IntKey canRug{"shoppalette_rug", 0};
inline constexpr IntKey canCabinet{"shoppalette_cab", 0};
inline constexpr IntKey setbookpalette{"setbookpalette", 0};
inline constexpr IntKey setbedpalette{"setbedpalette", 0};
inline constexpr IntKey setdeskpalette{"setdeskpalette", 0};
inline constexpr IntKey setwallpalette{"setwallpalette", 0};
inline constexpr IntKey setrugpalette{"setrugpalette", 0};
inline constexpr IntKey setcabinetpalette{"setcabinetpalette", 0};

// Pets placed in the upper room and their colours.
inline constexpr IntKey setmarimo{"setmarimo", 0};
inline constexpr IntKey setrabbit{"setrabbit", 0};
inline constexpr IntKey setmarimocolor{"setmarimocolor", 0};
inline constexpr IntKey setrabbitcolor{"setrabbitcolor", 0};

// Decorations shown in the rooms (the map with the treasures).
inline constexpr IntKey putwinterc{"putwinterc", 0};
inline constexpr IntKey putsummerhat{"putsummerhat", 0};

// The upper room.
inline constexpr IntKey noticeShown{"noticefor260520", 0};  // 99 once the one-time notice was shown
inline constexpr IntKey dayday{"dayday", 0};                // 1 night, 0 day, as the room last showed it

// The first run.
inline constexpr IntKey putrug{"putrug", 1};  // 1 = the rug is shown; the first run writes it
inline constexpr IntKey seedbox{"seedbox", 0};
inline constexpr IntKey firstRunTimes{"emergencyCODE5", 0};  // 99 once the first-run moments were written

// Time away and the talk refill.
inline constexpr StringKey lastTime{"lastTime", ""};
inline constexpr StringKey talkLastTime{"TalkLastTime", ""};

// The home clocks: season, window events, deliveries and the lower room's timers.
inline constexpr IntKey seasonCODE{"seasonCODE", 0};         // 10 spring, 20 summer, 30 autumn, 40 winter
inline constexpr IntKey blad{"blad", 0};                     // 1 = an ad reward came; the next tick hides the ad cover
inline constexpr IntKey windowcatrand{"windowcatrand", 0};   // 999 the cat is out, 1 to 10 counting down, else redrawn
inline constexpr IntKey windowairplane{"windowairplane", 0}; // 999 = the window was opened, an airplane may come
inline constexpr StringKey foodLastTime{"foodLastTime", ""};
inline constexpr IntKey beadal{"beadal", 0};                 // 1 while a food delivery is on its way
inline constexpr IntKey nowsleep{"nowsleep", 0};             // 1 while the character sleeps
inline constexpr IntKey leafget{"leafget", 0};               // 0 no plant, 1 brought home (note unread), 2 note read
inline constexpr IntKey putleaf{"putleaf", 1};               // 0 = the plant was put away
inline constexpr StringKey plantLastTime{"plantLastTime", ""};
inline constexpr StringKey cookLastTime{"cookLastTime", ""};
inline constexpr IntKey cooked{"cooked", 0};                 // 1 during the cooking cool-down
inline constexpr IntKey storg{"storg", 0};                   // 1 once the storage has something to show
inline constexpr IntKey adrunout{"adrunout", 0};

// Sleep and the diary.
inline constexpr StringKey sleepLastTime{"sleepLastTime", ""};  // when the sleep began
inline constexpr IntKey showdir{"showdir", 0};                  // 1 = a diary entry waits to be read
inline constexpr IntKey randdiary{"randdiary", -99};            // the waiting entry's row; -99 none chosen yet
inline constexpr IntKey sleeptimeadsreward{"sleeptimeadsreward", 0};  // 99 = this sleep was shortened by the reward
inline constexpr IntKey starsover{"starsover", 0};              // 1 = the night light is on

// The window view and the milk delivery.
inline constexpr StringKey milktime{"milktime", ""};            // the last delivery
inline constexpr IntKey milkadc{"milkadc", 0};                  // 1 = the next delivery is doubled (the reward)
inline constexpr IntKey setmilkadc{"setmilkadc", 0};            // 1 = the doubling was asked for
inline constexpr IntKey milkText{"milkText", 1};                // the card's row for the next delivery
inline constexpr IntKey milkendcnt{"milkendcnt", 0};            // deliveries counted towards the milk ending
inline constexpr IntKey windowLeafCK{"windowLeafCK", 0};        // 0 the seasonal window, 1 the plain one
inline constexpr IntKey windowbackset{"windowbackset", 4};      // 0 spring .. 3 winter, 4 no view outside
inline constexpr IntKey windowsum21{"windowsum21", 0};          // 1 = the summer view can be chosen

// Views.
inline constexpr IntKey front{"front", 1};          // 1 front view, 2 back view
inline constexpr IntKey frontpark{"frontpark", 0};
inline constexpr IntKey frontcity{"frontcity", 0};

// The rain-gained effect.
inline constexpr FloatKey watposx{"watposx", 11.0f};
inline constexpr FloatKey watposy{"watposy", 11.0f};
inline constexpr IntKey dishw{"dishw", 0};

// The interface layer: the menu, its windows and options.
inline constexpr IntKey helpf{"helpf", 0};              // 1 once the home help opened by itself
inline constexpr IntKey outorhome{"outorhome", 0};      // 0 none, 1 a park outing, 2 a city outing
inline constexpr IntKey achievemove{"achievemove", 0};  // 1 while a room change is under way
inline constexpr FloatKey mbx{"mbx", 0}, mby1{"mby1", 0}, mby2{"mby2", 0};  // the menu bar's rest positions
inline constexpr FloatKey shx{"shx", 0}, shy1{"shy1", 0}, shy2{"shy2", 0};  // the currency panel's
inline constexpr IntKey showhavec{"showhavec", 0};      // 1 the currency panel at (or on its way to) rest 1
inline constexpr IntKey showmehave{"showmehave", 0};    // 1 the currency panel is shown (an option)
inline constexpr IntKey speedTalkCheck{"speedTalkCheck", 0};  // the marked speed (Rules/talk_speeds), 0 none
inline constexpr IntKey infohelpfirst{"infohelpfirst", 0};    // 1 once a window's help was shown
inline constexpr IntKey shophelpfirst{"shophelpfirst", 0};
inline constexpr IntKey optionhelpfirst{"optionhelpfirst", 0};
inline constexpr IntKey coupon{"brightcoast7", 0};      // 99 once the coupon was redeemed
inline constexpr IntKey putribbon{"putribbon", 0};      // the coupon's ribbon on the information window
inline constexpr IntKey putmap{"putmap", 0};            // the six treasures' map on the attic wall
inline constexpr IntKey setputmap{"setputmap", 0};
inline constexpr IntKey gettre[6] = {{"gettre0", 0}, {"gettre1", 0}, {"gettre2", 0},
                                     {"gettre3", 0}, {"gettre4", 0}, {"gettre5", 0}};  // 1 a treasure found

// The way between the rooms and out: the ladder and the departures.
inline constexpr IntKey countladderst{"countladderst", 0};  // room changes by the ladder
inline constexpr IntKey unlockshop{"unlockshop", 0};        // 10 once the lower room was visited
inline constexpr IntKey ladderbox{"ladderbox", 0};          // 1 once the attic's ladder box was cleared
inline constexpr IntKey outtimeon{"outtimeon", 0};          // 1 while the departure's countdown runs
inline constexpr IntKey acgocheck{"acgocheck", 0};          // 1 from a departure until the arrival counted it
inline constexpr IntKey adwait{"wait", 0};                  // 2 = no ad was ready

// The lower room.
inline constexpr IntKey gasrangelv{"gasrangelv", 0}, iceboxlv{"iceboxlv", 0}, shelflv{"shelflv", 0};
inline constexpr IntKey mat1lv{"mat1lv", 0}, mat2lv{"mat2lv", 0}, drawerlv{"drawerlv", 0};
inline constexpr IntKey umbrellalv{"umbrellalv", 0};
inline constexpr IntKey lightmaxlv{"lightmaxlv", 0};        // 1 or 2: the lamp upgraded in the city
inline constexpr IntKey egg{"egg", 0};                      // 1 = an egg for cooking (from the icebox box)
inline constexpr IntKey setmatpalette{"setmatpalette", 0}, setmat2palette{"setmat2palette", 0};
inline constexpr IntKey setshelfpalette{"setshelfpalette", 0}, setdrawerpalette{"setdrawerpalette", 0};
inline constexpr IntKey setwindowpalette{"setwindowpalette", 0}, setlightpalette{"setlightpalette", 0};
inline constexpr IntKey canLight{"shoppalette3", 0}, canWindow{"shoppalette4", 0};  // paint cans usable
inline constexpr IntKey canDrawer{"shoppalette5", 0};
inline constexpr IntKey wateringcanshop{"wateringcanshop", 0};  // 2 = bought
inline constexpr IntKey putwatercan{"putwatercan", 1};          // 0 = put away
inline constexpr IntKey waterpurifiershop{"waterpurifiershop", 0};  // 2 = bought
inline constexpr IntKey switchshop{"switchshop", 0};                // 2 = bought
inline constexpr IntKey lightover{"lightover", 0};  // at night: 1 the switch is on
inline constexpr IntKey settutle{"settutle", 0}, setgoldfish{"setgoldfish", 0};  // 1 = in the room
inline constexpr IntKey settutlecolor{"settutlecolor", 0}, setfishcolor{"setfishcolor", 0};
inline constexpr IntKey setoutgoods{"setoutgoods", 0};  // the souvenir on the desk: 1 to 10, 0 none
inline constexpr IntKey outspade{"outspade", 0};        // the note supplies' spade grant state

// The walk on from the park into the forest, and from the city to the seaside.
inline constexpr StringKey outlasttimepark{"outlasttimepark", ""};
inline constexpr IntKey foresttime{"foresttime", 9};      // minutes of its wait: 4 after the ad
inline constexpr IntKey outtimeonpark{"outtimeonpark", 0};  // 1 while its countdown counts
inline constexpr StringKey outlasttimecity{"outlasttimecity", ""};
inline constexpr IntKey seatime{"seatime", 9};
inline constexpr IntKey outtimeoncity{"outtimeoncity", 0};

// The park.
inline constexpr IntKey parkfirst{"parkfirst", 0};        // 1 once its help was shown
inline constexpr IntKey parkending{"parkending", 0};
inline constexpr IntKey leafcount{"leafcount", 0};        // leaves towards the leaf plant
inline constexpr IntKey leafendcnt{"leafendcnt", 0};      // leaves towards the leaf ending
inline constexpr IntKey leafending{"leafending", 0};
inline constexpr IntKey positionleaffirst{"positionleaffirst", 0};  // 999 once the first leaf was picked up
inline constexpr IntKey basket{"basket", 0};              // seconds towards the bucket's next unit of rain
inline constexpr IntKey basketrain{"basketrain", 0};      // rain in the bucket

// Outing talks.
inline constexpr IntKey talkclovercount{"talkclovercount", 0};  // park talks since the last clover
inline constexpr IntKey talkdiacount{"talkdiacount", 0};        // city talks since the last diamond

// Decorations the storage puts out (1) or away (0), each with the value it
// reads before it was ever written.
inline constexpr IntKey putframe{"putframe", 1}, putnote{"putnote", 1};
inline constexpr IntKey putfallleaf{"putfallleaf", 0}, putwoodflower{"putwoodflower", 0};

// The city.
inline constexpr IntKey cityfirst{"cityfirst", 0};                    // 1 once its help was shown
inline constexpr IntKey positionpaperfirst{"positionpaperfirst", 0};  // 999 once the first flyer was picked up

// The walks in the forest and at the seaside.
inline constexpr IntKey nowarrsign{"nowarrsign", 1};  // the next sign's or bottle's row, 1 to 99, shared
inline constexpr IntKey parkminiclover{"parkminiclover", 0};  // clovers or diamonds won on this walk
inline constexpr IntKey bufcolor{"bufcolor", 88}, bufcolor2{"bufcolor2", 88};  // colours won: can numbers, 88 none
inline constexpr IntKey bufmus{"bufmus", 0};          // 1 = the walk found its rare ingredient
inline constexpr IntKey mushroom{"mushroom", 0}, seaweed{"seaweed", 0};  // 1 = the rare ingredient owned
inline constexpr IntKey seaendcnt{"seaendcnt", 0};    // shell searches towards the seaside ending
inline constexpr IntKey seaending{"seaending", 0};

// Volumes.
inline constexpr FloatKey bgm{"bgm", 1.0f};
inline constexpr FloatKey bgs{"bgs", 1.0f};
inline constexpr FloatKey se{"se", 1.0f};

// Cooking: the ingredients not named above are the kitchen's table's keys.
inline constexpr IntKey milk{"milk", 0};              // 1 = milk in the icebox (from its level)
inline constexpr IntKey cookending{"cookending", 0};  // 1 = the cooking ending was played
inline constexpr const char* cookendfoods = "cookendfoods";  // + the dish: 1 once cooked and its picture closed

// The flower: "seedlv" is its stage (0 to 10).
inline constexpr IntKey seedWater{"seedWater", 1};    // the next stage paid for: seedlv + 1 while it grows
inline constexpr StringKey seedLastTime{"seedLastTime", ""};
inline constexpr IntKey getflowerpalette{"getflowerpalette", 0};  // above 0 once a flower or pot colour was bought
inline constexpr IntKey setflower{"setflower", 0}, setflowerpot{"setflowerpot", 0};  // colours chosen, 0 to 4
inline constexpr const char* flowerpalette = "flowerpalette";        // + n: flower colour n owned
inline constexpr const char* flowerpotpalette = "flowerpotpalette";  // + n: pot colour n owned

// The park shop's paintings: the story paintings owned (sold in order) and the
// next one's price in clovers; any painting bought puts the painting function
// in the home shop.
inline constexpr IntKey paints{"paints", 0}, pra{"pra", 4}, paintinroom{"paintinroom", 0};
// The painting hung in the upper room's frame (-1 none), and the painting ending once given.
inline constexpr IntKey setPaint{"setPaint", -1}, pictureending{"pictureending", 0};

// The notebooks: N is the notebook (1 to 3), P the page (1 to 30). Titles and
// pages are "notewrite" + N + "t" / "p" + P, each with its "checkwrite" twin.
inline constexpr IntKey havenotenum{"havenotenum", 0};  // notebooks owned, 0 to 3
inline constexpr IntKey pencilnum{"pencilnum", 0};      // one goes with every page saved
inline constexpr IntKey erasernum{"erasernum", 0};      // one goes with every page erased
inline constexpr IntKey locknum{"locknum", 0};          // locks owned, 0 to 3
inline constexpr IntKey uselocknum{"uselocknum", 0};    // locks in use: notebooks locked
inline constexpr const char* locknote = "locknote";          // + N: 1 while it is locked
inline constexpr const char* locknotehash = "locknotehash";  // + N: the lock number's salted hash, never the number
inline constexpr const char* notehint = "notehint";          // + N: the lock's hint, as typed
inline constexpr const char* checkhint = "checkhint";        // + N: 1 once a hint was saved

}  // namespace ll::keys
