#!/usr/bin/env python3
"""Plays the home shop's price tables through a simulated ordinary player.

Reads resources/Price/f_coldrain.csv and f_hotrain.csv and prints, per love
level, the furnishing goals, what they cost, the day their last piece is
bought and the day the level is reached, for two players:

  A  plays three 10-minute sessions a day (07:30, 14:00, 21:00) and is away
     the rest of the time: 1 cold rain a minute all day, every talk the
     session allows (the five saved talks, then one every 5 minutes: seven a
     session), hot rain per talk by love level, a heart every fifth talk.
  B  the same, and also the daily routines: puts him to bed at the end of
     each session and reads the diary at the next (+10 love points, +100
     cold, +25 hot), and takes the milk when the box is full (+100 cold,
     +10 hot, +2 hearts; it refills after 9 h 59 min).

Both buy the goals of the current level as soon as they can, then other
furniture and the household functions with what is left over the cost of
the next level's goals. Hearts go only to boxes. Outings, cooking and the
window events are left out: they add a little on top of B.

    tools/content/price_curve.py             plain report
    tools/content/price_curve.py --markdown  the tables for docs/content.md
"""
import csv
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PRICE = ROOT / "resources" / "Price"

# Love points needed at each level 0 to 12 (level 0 uses the store default 40).
LOVE_MAX = [40, 100, 150, 220, 250, 250, 290, 350, 370, 400, 400, 400, 400]
# Furnishing goals that the level-up at each level tests: {level key: minimum}.
GOALS = {
    0: {"book": 2, "desk": 1},
    1: {"book": 4, "cabinet": 1},
    2: {"book": 6, "bed": 1, "wall": 1},
    3: {"book": 7, "window": 1, "ladder": 1},
    4: {"book": 8, "window": 3, "gasrange": 1},
    5: {"window": 5, "icebox": 1},
    6: {"light": 1, "drawer": 1, "door": 1},
    7: {"book": 10, "window": 6},
    8: {"book": 11, "window": 7},
    9: {"book": 12, "window": 8},
    10: {"light": 2},
    11: {"book": 14},
    12: {},
}
# Boxes: hearts, the love level they need, and the level key they set to 1.
BOXES = {"book": (1, 0), "desk": (1, 0), "cabinet": (1, 0), "bed": (10, 0), "ladder": (10, 3),
         "seed": (4, 3), "drawer": (1, 3), "gasrange": (4, 3), "icebox": (4, 3), "door": (10, 6)}
UPPER = ["book", "bed", "cabinet", "rug", "desk", "wall"]
LOWER = ["light", "window", "mat1", "mat2", "drawer", "shelf"]
# Household functions of the shop: (cold, hot); when they go on sale.
FUNCTIONS = {"purifier": (200, 200), "wateringcan": (500, 0), "switch": (0, 600)}
SESSIONS = [7 * 60 + 30, 14 * 60, 21 * 60]
SESSION_MINUTES = 10
DAY = 24 * 60


def hot_per_talk(level):
    return [1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 6][level]


def read_prices():
    def table(name):
        with open(PRICE / f"{name}.csv", encoding="utf-8", newline="") as f:
            rows = list(csv.reader(f))
        header = rows[0]
        return {c: [int(r[i]) for r in rows[1:]] for i, c in enumerate(header)}
    return table("f_coldrain"), table("f_hotrain")


def top_level(cold, hot, item, start):
    level = start
    while level < len(cold[item]) and (cold[item][level] or hot[item][level]):
        level += 1
    return level


class Player:
    def __init__(self, cold, hot, routines):
        self.cold_t, self.hot_t, self.routines = cold, hot, routines
        self.cold, self.hot, self.hearts = 600, 0, 0  # the first collection pays 600
        self.levels = {k: 0 for k in UPPER + LOWER + ["ladder", "gasrange", "icebox", "door", "seed"]}
        self.functions = set()
        self.love, self.points, self.heart_count = 0, 0, 0
        self.last_minute = SESSIONS[0]
        self.sleep_end, self.milk_ready = None, SESSIONS[0]
        self.log = {}          # level -> dict(goals_day, full_day, reached_day)
        self.purchase_days = set()
        self.spent_on_goals = [(0, 0)] * 13
        self.day = 1

    # --- what can be bought -------------------------------------------------
    def downstairs(self):
        return self.levels["ladder"] >= 1

    def next_price(self, item):
        lv = self.levels[item]
        if item in BOXES and lv == 0:
            return None  # the box gives level 1, not the shop
        if item in LOWER and not self.downstairs():
            return None
        c, h = self.cold_t[item][lv], self.hot_t[item][lv]
        return None if c == 0 and h == 0 else (c, h)

    def goal_steps(self, level):
        """Shop steps (item, price) and boxes still missing for a level's goals."""
        steps, boxes = [], []
        for key, need in GOALS.get(level, {}).items():
            lv = self.levels[key]
            if lv == 0 and key in BOXES:
                boxes.append(key)
                lv = 1
            for l in range(lv, need):
                if key in self.cold_t:
                    steps.append((key, (self.cold_t[key][l], self.hot_t[key][l])))
        return steps, boxes

    def goal_cost(self, level):
        steps, _ = self.goal_steps(level)
        return sum(p[0] for _, p in steps), sum(p[1] for _, p in steps)

    def goals_met(self, level):
        return all(self.levels[k] >= n for k, n in GOALS.get(level, {}).items())

    def buy(self, item, price, is_goal):
        self.cold -= price[0]
        self.hot -= price[1]
        self.levels[item] += 1
        self.purchase_days.add(self.day)
        if is_goal:
            c, h = self.spent_on_goals[self.love]
            self.spent_on_goals[self.love] = (c + price[0], h + price[1])

    def shop(self):
        # Boxes of the current goals, then the optional seed box.
        _, boxes = self.goal_steps(self.love)
        for key in boxes + (["seed"] if self.love >= 3 and self.downstairs() else []):
            hearts, need_love = BOXES[key]
            if self.levels[key] == 0 and self.love >= need_love and self.hearts >= hearts:
                if key in LOWER + ["seed", "gasrange", "icebox", "door"] and key != "ladder" and not self.downstairs():
                    continue
                self.hearts -= hearts
                self.levels[key] = 1
        # Goals of the current level, cheapest first.
        while True:
            steps, _ = self.goal_steps(self.love)
            steps = [(i, p) for i, p in steps if self.next_price(i) == p]
            affordable = [(i, p) for i, p in steps if p[0] <= self.cold and p[1] <= self.hot]
            if not affordable:
                break
            item, price = min(affordable, key=lambda s: (s[1][1], s[1][0]))
            self.buy(item, price, True)
        if not self.goals_met(self.love):
            return
        # Something else, keeping enough for the next level's goals.
        reserve = self.goal_cost(self.love + 1) if self.love < 12 else (0, 0)
        while True:
            offers = []
            for item in UPPER + LOWER:
                p = self.next_price(item)
                if p:
                    offers.append((item, p))
            for f, p in FUNCTIONS.items():
                if f in self.functions or not self.downstairs():
                    continue
                if f == "wateringcan" and self.levels["seed"] == 0:
                    continue
                if f == "switch" and self.levels["light"] < top_level(self.cold_t, self.hot_t, "light", 0):
                    continue
                offers.append((f, p))
            offers = [(i, p) for i, p in offers
                      if self.cold - p[0] >= reserve[0] and self.hot - p[1] >= reserve[1]]
            if not offers:
                break
            item, price = min(offers, key=lambda s: (s[1][1], s[1][0]))
            if item in FUNCTIONS:
                self.cold -= price[0]
                self.hot -= price[1]
                self.functions.add(item)
                self.purchase_days.add(self.day)
            else:
                self.buy(item, price, False)

    # --- one talk -----------------------------------------------------------
    def talk(self):
        self.heart_count += 1
        if self.heart_count > 4:
            self.heart_count = 0
            self.hearts += 1
        self.hot += hot_per_talk(self.love)
        if self.love >= 13:
            return False
        entry = self.log.setdefault(self.love, {})
        if self.points < LOVE_MAX[self.love]:
            self.points += 1
            if self.points >= LOVE_MAX[self.love]:
                entry.setdefault("full_day", self.day)
            return False
        entry.setdefault("full_day", self.day)
        if not self.goals_met(self.love):
            return False
        entry["reached_day"] = self.day
        self.love += 1
        self.points = 0
        return True  # talks refill to five

    def add_points(self, n):
        if self.love < 13:
            self.points += n
            if self.points >= LOVE_MAX[self.love]:
                self.log.setdefault(self.love, {}).setdefault("full_day", self.day)

    def session(self, start):
        self.cold += start - self.last_minute
        self.last_minute = start
        if self.routines:
            if self.sleep_end is not None and start >= self.sleep_end:
                self.add_points(10)
                self.cold += 100
                self.hot += 25
                self.sleep_end = None
            if start >= self.milk_ready:
                self.cold += 100
                self.hot += 10
                self.hearts += 2
                self.milk_ready = start + 9 * 60 + 59
        talks, minute = 5, 0
        while minute <= SESSION_MINUTES:
            while talks > 0:
                self.shop()
                talks -= 1
                if self.talk():
                    talks = 5
                if self.love < 13 and self.goals_met(self.love):
                    self.log.setdefault(self.love, {}).setdefault("goals_day", self.day)
                self.shop()
            minute += 5
            if minute <= SESSION_MINUTES:
                talks += 1
        if self.routines:
            self.sleep_end = start + SESSION_MINUTES + 5 * 60 + 59

    def run(self, max_days=400):
        for day in range(1, max_days + 1):
            self.day = day
            for s in SESSIONS:
                self.session((day - 1) * DAY + s)
                if self.love < 13 and self.goals_met(self.love):
                    self.log.setdefault(self.love, {}).setdefault("goals_day", day)
            if self.love >= 13:
                return day
        return None


def goal_text(level):
    names = {"book": "bookshelf", "desk": "desk", "cabinet": "cabinet", "bed": "bed", "wall": "wallpaper",
             "window": "window", "ladder": "ladder box", "gasrange": "gas range box", "icebox": "icebox box",
             "light": "lamp", "drawer": "drawers", "door": "door box"}
    parts = []
    for key, need in GOALS[level].items():
        parts.append(names[key] if key in ("ladder", "gasrange", "icebox", "door") else f"{names[key]} {need}")
    return ", ".join(parts) or "none"


def goal_prices(cold, hot):
    """Shop cost of each level's goals for a player who buys nothing else."""
    have = {"book": 1, "desk": 1, "cabinet": 1, "bed": 1, "drawer": 1}
    out = []
    for level in range(13):
        c = h = 0
        for key, need in GOALS[level].items():
            if key not in cold:
                continue
            for l in range(have.get(key, 0), need):
                c += cold[key][l]
                h += hot[key][l]
            have[key] = max(have.get(key, 0), need)
        out.append((c, h))
    return out


def income_per_day(level, routines):
    """Ordinary income of a day spent at a love level: (cold, hot)."""
    talks = len(SESSIONS) * (5 + SESSION_MINUTES // 5)
    cold, hot = DAY, talks * hot_per_talk(level)
    if routines:
        cold += 3 * 100 + 2 * 100
        hot += 3 * 25 + 2 * 10
    return cold, hot


def days_to_pay(cost, level, routines):
    cold, hot = income_per_day(level, routines)
    return max(cost[0] / cold, cost[1] / hot)


def main():
    cold, hot = read_prices()
    md = "--markdown" in sys.argv[1:]
    players = {"A": Player(cold, hot, False), "B": Player(cold, hot, True)}
    finish = {k: p.run() for k, p in players.items()}
    costs = goal_prices(cold, hot)
    cum_c = cum_h = 0
    head = ["Level", "Points", "Goals", "Goal cost (cold / hot)", "Cumulative",
            "Days of income to pay (A / B)", "Reached on day (A / B)"]
    if md:
        print("| " + " | ".join(head) + " |")
        print("|" + "---|" * len(head))
    else:
        print("  ".join(head))
    for level in range(13):
        cum_c += costs[level][0]
        cum_h += costs[level][1]
        reached = [str(players[k].log.get(level, {}).get("reached_day", "-")) for k in ("A", "B")]
        pay = [f"{days_to_pay(costs[level], level, r):.1f}" for r in (False, True)]
        cells = [f"{level} → {level + 1}", str(LOVE_MAX[level]), goal_text(level),
                 f"{costs[level][0]} / {costs[level][1]}", f"{cum_c} / {cum_h}",
                 " / ".join(pay), " / ".join(reached)]
        print(("| " + " | ".join(cells) + " |") if md else "  ".join(cells))
    print()
    for k, p in players.items():
        days = finish[k] or 400
        gaps, last = [], 0
        for d in sorted(p.purchase_days) + [days + 1]:
            gaps.append(d - last - 1)
            last = d
        waits = [e["reached_day"] - e["full_day"] for e in p.log.values() if "reached_day" in e and "full_day" in e]
        left = sum(1 for i in UPPER + LOWER if p.next_price(i) or (i in BOXES and p.levels[i] == 0))
        line = (f"{k}: level 13 on day {finish[k]} (week {(days + 6) // 7}); something bought on {len(p.purchase_days)} "
                f"of {days} days, never more than {max(gaps)} days in a row without; at most {max(waits)} days "
                f"waiting with full points; {left} furniture items not yet at the top; "
                f"savings {p.cold} cold and {p.hot} hot rain for the outing shops")
        print(("- " + line) if md else line)


if __name__ == "__main__":
    main()
