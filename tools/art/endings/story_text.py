#!/usr/bin/python3
"""The story lines of the ten endings, one per page, and the tables made
from them: resources/Talk/ending_story.csv and ending_story_ru.csv.

    /usr/bin/python3 tools/art/endings/story_text.py

One column per story (the story's animation prefix), one row per page (row =
page - 1), 15 rows. A story shorter than 15 pages repeats its last line in
the rows below, so no cell is empty. Lines are plain text (no markup). The
script fails when a line breaks the rules of docs/content.md or does not fit
its caption: English in DejaVu Sans at 32 px, Russian in DejaVu Serif at
24 px, wrapped in 620 px, at most 3 and 4 lines.
"""

import csv
import io
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import svgkit                       # noqa: E402
from title import textpath          # noqa: E402

ROWS = 15
BOX = 620

STORIES = [
    ("endleaf", [
        ("Autumn came to the park. The leaves fell with the rain, and I picked them up one by one.",
         "В парк пришла осень. Листья падали вместе с дождём, и я собирал их один за другим."),
        ("Then one landed right in my hands. Its colour was brighter than all the others.",
         "И вдруг один опустился прямо мне в ладони. Он был ярче всех остальных."),
        ("It must have fallen just now. I keep it in my book, so this autumn stays a little longer.",
         "Наверное, он упал только что. Я храню его в книге — пусть эта осень побудет подольше."),
    ]),
    ("endTalk", [
        ("At first I didn't know what to say. So I said 'Nice rain today.' Three times.",
         "Сначала я не знал, о чём говорить. И три раза сказал, что сегодня хороший дождь."),
        ("Then we talked about tea, and books, and the leak that plays a tune. It got a little easier.",
         "Потом мы говорили о чае, о книгах, о протечке, которая играет мелодию. Стало чуть легче."),
        ("Our talks are still a bit awkward. Will a day come when they feel easy? I think it will.",
         "Наши разговоры всё ещё немного неловкие. Настанет ли день, когда нам станет легко? Мне кажется, да."),
    ]),
    ("endcook", [
        ("The first thing I learned to cook was a fried egg. A little burnt. Sometimes it still is.",
         "Первым делом я научился жарить яичницу. Чуть подгоревшую. Иногда она и сейчас такая."),
        ("Then came fried rice, soups, sandwiches, steamed eggs... Ten dishes, one after another.",
         "Потом были жареный рис, супы, сэндвичи, паровой омлет... Десять блюд, одно за другим."),
        ("Food I make myself tastes even better. I want to cook lots more. You'll try it too, won't you?",
         "То, что готовишь сам, ещё вкуснее. Хочу научиться готовить ещё много всего. Попробуешь?"),
    ]),
    ("endSea", [
        ("The bus took me to the sea. The rain was falling on the water too, very softly.",
         "Автобус привёз меня к морю. Дождь шёл и над водой, совсем тихо."),
        ("I walked along the sand, looking for shells. Pink ones, white ones, broken ones.",
         "Я бродил по песку и искал ракушки. Розовые, белые, разбитые."),
        ("And then I found it. A blue conch, the colour of the sea on a rainy day.",
         "И тут я нашёл её. Синюю ракушку цвета моря в дождливый день."),
        ("If I hold it to my ear, I can hear the waves far away. It makes me feel calm. Want to listen?",
         "Если приложить её к уху, слышно далёкие волны. Мне от этого спокойно. Хочешь послушать?"),
    ]),
    ("endDraw", [
        ("Little by little, the wall filled with paintings. I liked to stand and look at them.",
         "Понемногу стена заполнилась картинами. Я любил стоять и разглядывать их."),
        ("One day I wanted to draw something myself. I sat over a blank page for a long time.",
         "Однажды мне захотелось нарисовать что-нибудь самому. Я долго сидел над чистым листом."),
        ("I drew a small umbrella. The yellow one that stands by the door.",
         "Я нарисовал маленький зонтик. Тот самый, жёлтый, что стоит у двери."),
        ("It's not very good. But it's mine, and I hung it with the others. It's precious to me.",
         "Вышло не очень. Но это мой рисунок, и я повесил его рядом с остальными. Он мне очень дорог."),
    ]),
    ("endPark", [
        ("A strange park, and yet I know it. The swing, the slide, the sandpit... I've been here before.",
         "Странный парк, и всё же я его знаю. Качели, горка, песочница... Я здесь уже бывал."),
        ("When I was small, I played here until dark. This park keeps all those days for me.",
         "Когда я был маленьким, я играл здесь до темноты. Этот парк бережёт для меня все те дни."),
    ]),
    ("endCity", [
        ("The city was busy and wet. Shops, buses, and flyers flying in the wind.",
         "Город был шумным и мокрым. Магазины, автобусы, листовки на ветру."),
        ("I climbed the stairs of a tall building, all the way up to the roof.",
         "Я поднялся по лестнице высокого дома до самой крыши."),
        ("Down below, the cars looked like toys. Tiny umbrellas moved along the streets.",
         "Машины внизу казались игрушечными. По улицам плыли крошечные зонтики."),
        ("From up there I looked for our attic. I think I saw it, far away in the rain.",
         "Сверху я искал наш чердак. Кажется, я разглядел его вдалеке, под дождём."),
    ]),
    ("endMlik", [
        ("Every morning, milk was waiting at the window. I never once saw who brought it.",
         "Каждое утро у окна ждало молоко. Я так ни разу и не увидел, кто его приносит."),
        ("Each bottle had a stamp for a prize draw. So I drank a lot of milk. A lot.",
         "На каждой бутылке была марка для розыгрыша. Так что я выпил очень много молока. Очень."),
        ("And I won the prize: a soft cushion. It lives on my bed now. Thank you, mysterious milkman.",
         "И я выиграл приз — мягкую подушку. Теперь она живёт у меня на кровати. Спасибо, таинственный молочник."),
    ]),
    ("endheart", [
        ("Do you remember the first day? I could hardly look at you.",
         "Помнишь первый день? Я тогда едва мог на тебя смотреть."),
        ("I kept apologising for the dust, the rain, everything. I was so nervous.",
         "Я всё извинялся — за пыль, за дождь, за всё подряд. Я так волновался."),
        ("Now the awkwardness has melted away, like snow on the window. It's simply good with you here.",
         "А теперь неловкость растаяла, как снег на окне. С тобой мне просто хорошо."),
        ("So I'll say it plainly. You're the best thing that ever came to this attic. I'm glad it's you.",
         "Так что скажу прямо. Ты — лучшее, что случалось с этим чердаком. Я рад, что это ты."),
    ]),
    ("endLast", [
        ("It always rained here, and I was always on my own. Then one day, someone knocked.",
         "Здесь всегда шёл дождь, и я всегда был один. А потом однажды в дверь постучали."),
        ("The rooms were full of boxes then. I didn't even have a proper shelf.",
         "Тогда комнаты были заставлены коробками. У меня даже полки нормальной не было."),
        ("We opened them one by one, and the attic slowly became a home.",
         "Мы открывали их одну за другой, и чердак понемногу стал домом."),
        ("In spring, a cherry branch stood by the window and the rain smelled of flowers.",
         "Весной у окна стояла ветка вишни, а дождь пах цветами."),
        ("In summer, the rain was warm. We ate watermelon and listened to it drum on the roof.",
         "Летом дождь был тёплым. Мы ели арбуз и слушали, как он барабанит по крыше."),
        ("In autumn, I brought leaves home from the park, and chestnuts roasted on the stove.",
         "Осенью я приносил из парка листья, а на плите жарились каштаны."),
        ("In winter, the rain was almost snow. Steamed buns, a warm scarf, a cold window.",
         "Зимой дождь становился почти снегом. Булочки на пару, тёплый шарф, холодное окно."),
        ("I learned to cook. The fried egg is still a little burnt. I've decided I like it that way.",
         "Я научился готовить. Яичница всё ещё немного подгорает. Я решил, что мне так даже нравится."),
        ("We went out together: the park, the forest, the city, the sea. I always came home with stories.",
         "Мы выбирались вместе: в парк, в лес, в город, к морю. Я всегда возвращался домой с историями."),
        ("At the window, a cat came to visit, airplanes flew by, and the milk kept arriving.",
         "К окну приходила кошка, пролетали самолёты, а молоко всё так же появлялось по утрам."),
        ("The little seed became a flower. It took a long time. Good things often do.",
         "Маленькое семечко стало цветком. Это заняло много времени. Хорошее не торопится."),
        ("Every night I wrote in my diary. You're on almost every page.",
         "Каждый вечер я писал в дневник. Ты есть почти на каждой странице."),
        ("Thank you for every visit. For every talk, every cup of tea, every rainy day.",
         "Спасибо тебе за каждый визит. За каждый разговор, каждую чашку чая, каждый дождливый день."),
        ("This isn't goodbye. I'll be right here, with the kettle on.",
         "Это не прощание. Я буду здесь, и чайник будет горячим."),
        ("The rain goes on, and so do we. Come back any time. I'll be waiting.",
         "Дождь всё идёт, и наша история тоже продолжается. Заходи в любое время. Я буду ждать."),
    ]),
]

PAGES = {"endleaf": 3, "endTalk": 3, "endcook": 3, "endSea": 4, "endDraw": 4, "endPark": 2, "endCity": 4,
         "endMlik": 3, "endheart": 4, "endLast": 15}


def wrapped_lines(text, font, size):
    words = text.split(" ")
    lines, cur = [], ""
    for w in words:
        cand = w if not cur else cur + " " + w
        if textpath.text_path(cand, font, size, 0, 0)[1] <= BOX or not cur:
            cur = cand
        else:
            lines.append(cur)
            cur = w
    lines.append(cur)
    return lines


def faults(text, russian):
    out = []
    if re.search(r'[0-9"\\|/]', text):
        out.append("has a digit, a double quote, a backslash, a '|' or a '/'")
    if text != text.strip() or "  " in text:
        out.append("has stray spaces")
    if text.count("!") > 1:
        out.append("has more than one '!'")
    if russian:
        if re.search(r"[A-Za-z]", text):
            out.append("has a Latin letter")
        n = len(wrapped_lines(text, "serif", 24))
        if n > 4:
            out.append("wraps to %d lines at 24 px" % n)
    else:
        n = len(wrapped_lines(text, "sans", 32))
        if n > 3:
            out.append("wraps to %d lines at 32 px" % n)
    return out


def table(russian):
    cols = [p for p, _ in STORIES]
    cells = {}
    for prefix, lines in STORIES:
        texts = [ru if russian else en for en, ru in lines]
        cells[prefix] = texts + [texts[-1]] * (ROWS - len(texts))
    buf = io.StringIO()
    w = csv.writer(buf, lineterminator="\n")
    w.writerow(cols)
    for r in range(ROWS):
        w.writerow([cells[p][r] for p in cols])
    return buf.getvalue()


def main():
    bad = 0
    for prefix, lines in STORIES:
        if len(lines) != PAGES[prefix]:
            print("%s: %d lines for %d pages" % (prefix, len(lines), PAGES[prefix]))
            bad += 1
        for i, (en, ru) in enumerate(lines):
            for text, russian in ((en, False), (ru, True)):
                for f in faults(text, russian):
                    print("%s page %d (%s): %s" % (prefix, i + 1, "ru" if russian else "en", f))
                    bad += 1
    if bad:
        return 1
    for name, russian in (("ending_story.csv", False), ("ending_story_ru.csv", True)):
        path = os.path.join(svgkit.RES, "Talk", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(table(russian))
        print("table Talk/%s  %d columns x %d rows" % (name[:-4], len(STORIES), ROWS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
