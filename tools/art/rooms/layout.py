"""Where each room piece stands, in game coordinates (reference pixels,
origin at the canvas centre, y up): (picture, frame, x, y) in draw order.
Used by compose.py for previews and written into docs/art-inventory.md."""

UP_HEAD = [
    ("UI/Roomup/head_wall0{wall}", None, 0, 0, "wall layer 1, by wall level"),
    ("UI/Roomup/head_outside", None, 0, 300, "sky behind the round window (night: head_outside_night)"),
    ("UI/Roomup/head_rain(184x184)", "rain", 0, 300, "rain animation, frames 0-2"),
    ("UI/Roomup/head_window", None, 0, 300, "round gable window"),
    ("UI/Roomup/floor", None, 0, -450, "floor"),
    ("UI/Roomup/head_beams", None, 0, 0, "roof slopes, rafters, lantern"),
    ("UI/Roomup/rug(300x110)", "rug", 0, -515, "rug, by rug level"),
    ("UI/Roomup/head_bed(400x260)", "bed", -160, -190, "bed, by bed level"),
    ("UI/Roomup/head_shelf(230x230)", "cabinet", 235, -203, "cabinet, by cabinet level"),
    ("UI/Roomup/box_bed", "box", -160, -220, "bed box while bedbox = 10"),
    ("UI/Roomup/box_cabinet", "box", 235, -215, "cabinet box while cabinetbox = 10"),
]
UP_BACK = [
    ("UI/Roomup/back_wall0{wall}", None, 0, 0, "wall layer 2, by wall level"),
    ("UI/Roomup/back_outside", None, 0, 270, "sky behind the arched window (night: back_outside_night)"),
    ("UI/Roomup/back_rain(140x180)", "rain", 0, 270, "rain animation, frames 0-2"),
    ("UI/Roomup/back_window", None, 0, 270, "arched dormer window"),
    ("UI/Roomup/floor", None, 0, -450, "floor"),
    ("UI/Roomup/back_beams", None, 0, 0, "roof slopes, rafters, lantern"),
    ("UI/Roomup/back_desk(240x240)", "desk", -220, -198, "desk, by desk level"),
    ("UI/Roomup/back_book(210x150)", "book", 235, -244, "bookcase, by book level (frame 15 = complete)"),
    ("UI/Roomup/ladder(220x300)", "ladder", -225, -470, "hatch: frame 0 shut, frame 1 open ladder"),
    ("UI/Roomup/box_desk", "box", -220, -225, "desk box while deskbox = 10"),
    ("UI/Roomup/box_book", "box", 235, -245, "book box while bookbox = 10"),
    ("UI/Roomup/box_ladder", "box", -225, -535, "ladder box while ladderbox = 0"),
]
DOWN_HEAD = [
    ("UI/Roomdown/head_wall0{wall}", None, 0, 0, "wall layer 2, by wall level"),
    ("UI/Roomdown/head_outside", None, -150, 257, "sky behind the window (night: head_outside_night)"),
    ("UI/Roomdown/head_rain(160x108)", "rain", -150, 257, "rain animation, frames 0-2"),
    ("UI/Roomdown/head_window(280x210)", "window", -150, 250, "window, by window level"),
    ("UI/Roomdown/floor", None, 0, -450, "floor"),
    ("UI/Roomdown/head_beams", None, 0, 0, "ceiling joists"),
    ("UI/Roomdown/door", None, 245, -120, "front door"),
    ("UI/Roomdown/umbrella", "umbrella", 168, -222, "umbrella in its stand by the door once doorbox = 1"),
    ("UI/Roomdown/head_carpet(230x200)", "mat1", -160, -470, "mat 1, by mat1 level"),
    ("UI/Roomdown/head_tvdown(350x150)", "drawer", -180, -243, "drawer / TV stand, by drawer level"),
    ("UI/Roomdown/head_flowerseed(100x170)", "seed", 95, -253, "flower pot, by seed level"),
    ("UI/Roomdown/light(150x130)", "light", 0, 455, "lamp, by light level (same place in both views)"),
    ("UI/Roomdown/box_door", "box", 245, -225, "door box while doorbox is not 1"),
    ("UI/Roomdown/box_drawer", "box", -180, -245, "drawer box while drawerbox = 10"),
    ("UI/Roomdown/box_seed", "box", 95, -288, "seed box while seedbox = -10"),
]
DOWN_BACK = [
    ("UI/Roomdown/back_wall0{wall}", None, 0, 0, "wall layer 1, by wall level"),
    ("UI/Roomdown/back_outside", None, 245, 234, "sky behind the arched window (night: back_outside_night)"),
    ("UI/Roomdown/back_rain(120x124)", "rain", 245, 234, "rain animation, frames 0-2"),
    ("UI/Roomdown/back_window(220x220)", "window", 245, 230, "second window, by window level"),
    ("UI/Roomdown/back_shelf(240x130)", "shelf", 20, 110, "wall shelf, by shelf level"),
    ("UI/Roomdown/floor", None, 0, -450, "floor"),
    ("UI/Roomdown/ladder", None, -230, 120, "ladder up to the attic (behind the joists)"),
    ("UI/Roomdown/back_beams", None, 0, 0, "ceiling joists and the hatch to the attic"),
    ("UI/Roomdown/back_carpet(200x80)", "mat2", 30, -385, "mat 2, by mat2 level"),
    ("UI/Roomdown/back_ice(190x230)", "icebox", -60, -203, "icebox, by icebox level"),
    ("UI/Roomdown/back_gasrange(210x200)", "gasrange", 150, -220, "gas range, by gas range level"),
    ("UI/Roomdown/light(150x130)", "light", 0, 455, "lamp, by light level (same place in both views)"),
    ("UI/Roomdown/box_icebox", "box", -60, -215, "icebox box while iceboxbox = 10"),
    ("UI/Roomdown/box_gasrange", "box", 150, -225, "gas range box while gasrangebox = 10"),
]
# What the upper room shows besides its base view when the store says so
# (drawn over the view's furniture, under the boxes).
UP_HEAD_BY_STORE = [
    ("UI/Roomup/big_bed(420x300)", "bigbed", -150, -175, "the large bed instead of the bed once bedmaxlv > 0"),
    ("UI/Roomup/scarf", None, -215, 230, "winter scarf on its peg while putwinterc = 1"),
    ("UI/Roomup/summer_hat", None, 215, 250, "summer hat on its peg while putsummerhat = 1"),
    ("UI/Roomup/rabbit", None, -280, -400, "the rabbit while setrabbit = 1 (tinted by its colour)"),
    ("UI/Roomup/marimo(90x104)", "marimo", -150, -598, "the marimo's jar (scale 0.75) while setmarimo = 1, frame = its colour"),
    ("UI/Roomup/treasure0", None, -160, -360, "treasure 0 until found"),
    ("UI/Roomup/dish", None, 100, -455, "the dish after a delivery (both views)"),
]
UP_BACK_BY_STORE = [
    ("UI/Roomup/rug(300x110)", "rug", 25, -525, "the second rug picture (scale 0.9), by rug level"),
    ("UI/Roomup/full_book(270x166)", "fullbook", 225, -237, "the full bookcase from book level 15, frame = its colour"),
    ("UI/Roomup/map", None, -225, -32, "the treasure map over the desk (scale 0.85) while putmap = 1"),
    ("UI/Roomup/treasure1", None, 100, -360, "treasure 1 until found"),
]
# The same for the lower room.
DOWN_HEAD_BY_STORE = [
    ("UI/Roomdown/goods_shelf", None, -250, -80, "the souvenir shelf; the souvenir stands on it at (0, 58) from it"),
    ("UI/Roomdown/desk_goods(100x100)", "goods", -250, -22, "the souvenir on the shelf, frame = setoutgoods - 1"),
    ("UI/Roomdown/switch(60x90)", "switch", 124, -40, "the light switch once switchshop = 2, frame 1 while lightover = 1"),
    ("UI/Roomdown/watering_can", None, -312, -338, "the watering can once bought and put out"),
    ("UI/Roomdown/turtle", None, -300, -420, "the turtle while settutle = 1 (tinted by its colour)"),
    ("UI/Roomdown/goldfish_bowl", None, -305, -527, "the goldfish's bowl, then the fish and the glass, while setgoldfish = 1"),
]
DOWN_BACK_BY_STORE = [
    ("UI/Roomdown/purifier", None, 255, -10, "the water purifier once waterpurifiershop = 2"),
    ("UI/Roomdown/treasure2", None, -335, -440, "treasure 2 until found"),
]
NIGHT = {"up": "UI/Roomup/night01", "down": "UI/Roomdown/night01"}
VIEWS = {"up_head": UP_HEAD, "up_back": UP_BACK, "down_head": DOWN_HEAD, "down_back": DOWN_BACK}
