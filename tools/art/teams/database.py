#!/usr/bin/python3
"""Writes assets/Database: one file for each team of teams.py, with a squad that plays to the team's rating."""
import json
import random
import re
from pathlib import Path

from names import another_surname, surnames
from teams import COLORS, SKINS, TEAMS

ROOT = Path(__file__).resolve().parents[3]
SCHEMAS = json.loads((ROOT / "assets/Singletons/PositionSkillRules.json").read_text())["PreferredSkillsForOverallCalc"]
SKIN_COLORS = "SuperBright Bright LightBronze Bronze Dark SuperDark".split()
KEEPER_COLORS = "lime pink orange teal yellow purple grey".split()
MEAN_HEIGHTS = {"GK": 189, "CB": 187, "DMF": 182, "ST": 183, "CM": 179}


def read_formations():
    """The game's own table, whose rows end in their names."""
    source = (ROOT / "src/foundation/data/formations.cpp").read_text()
    return {name: row.split(", ") for row, name in re.findall(r"\{\{(GK.*)\}\},\s*// _(\w+)", source)}


def channels(color):
    return [int(COLORS[color][i:i + 2], 16) for i in (1, 3, 5)]


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(channels(a), channels(b))) ** 0.5


def brightness(color):
    red, green, blue = channels(color)
    return 0.3 * red + 0.59 * green + 0.11 * blue


def lettering(shirt, second, pattern):
    """A colour that reads on the back of the shirt: the trim's if it can, else white, black or gold."""
    grounds = [shirt] if pattern in ("Plain", "Sleeves") else [shirt, second]

    def contrast(color):
        return min(abs(brightness(color) - brightness(ground)) for ground in grounds)

    return second if contrast(second) > 110 else max(("white", "black", "red"), key=contrast)


def make_kit(rng, description, worn):
    """`worn` holds the team's outfield colours, which its keeper keeps clear of; black is the referee's."""
    pattern, shirt, second = description.split()
    keeper = rng.choice(sorted(KEEPER_COLORS, key=lambda color: -min(distance(color, other) for other in worn))[:3])
    return {
        "PreviewTexture": f"Pictures/Kits/{pattern}Preview.png", "KitMaterial": f"Pictures/Kits/{pattern}.png",
        "Color1": COLORS[shirt], "Color2": COLORS[second], "TextColor": COLORS[lettering(shirt, second, pattern)],
        "GKKitMaterial": "Pictures/Kits/Plain.png",
        "GKColor1": COLORS[keeper], "GKColor2": COLORS["black"], "GKTextColor": COLORS[lettering(keeper, "black", "Plain")],
    }


def make_looks(rng, skins):
    skin = rng.choices(range(len(SKIN_COLORS)), SKINS[skins])[0]
    is_fair = skin < 2 and skins != "east"
    natural = rng.choice("Brown Brown DarkBrown DarkBrown Black Yellow LightYellow LightOrange".split() if is_fair
                         else "Black Black Black DarkBrown".split())
    dyed = rng.choice("LightYellow White Gray Blue Red".split())
    styles = {"None": 2, "ShortHair": 8, "StylishHair": 5, "StylishUnordinaryHair": 2, "Mohawk": 1,
              "Lockstyle": 4 if skin >= 4 else 0.3, "ShortItalian": 4}
    return {
        "SkinColor": SKIN_COLORS[skin],
        "HairStyles": rng.choices(list(styles), styles.values())[0],
        "HairColor": dyed if rng.random() < 0.05 else natural,
        "FacialHairStyles": rng.choices("None Mustache Goatee LongBeard".split(), (11, 1, 4, 3))[0],
        "FacialHairColor": natural,
        "BootColor": rng.choice("Black Black Red Orange Purple Cyan Gray White White".split()),
        "SockAccessoryColor": rng.choice("None None None Black Gray White White".split()),
    }


def make_build(rng, base):
    height = round(min(196, max(168, rng.gauss(MEAN_HEIGHTS.get(base, 177), 3.5))))
    return {"height": height, "weight": round(min(88, max(66, rng.gauss(76 + (height - 181) * 0.65, 2.2))))}


def make_skills(rng, base, rating):
    """Good at what the position asks for, passable at the rest, and rated as wanted."""
    schema = next(schema for schema in SCHEMAS if base in schema["position"])
    needs = {skill: need for skill, need in schema.items() if skill != "position"}
    shape = {skill: need * 0.34 + rng.gauss(0, 4) for skill, need in needs.items()}
    weights = {skill: need ** 2.25 for skill, need in needs.items()}
    lift = rating - sum(shape[skill] * weights[skill] for skill in needs) / sum(weights.values())
    return {skill: min(99, max(25, round(value + lift))) for skill, value in shape.items()}


def make_squad(rng, team, positions):
    spread = [-4, -3, -2, -1, -1, 0, 0, 1, 2, 3, 5]
    rng.shuffle(spread)
    names = surnames(rng, team.languages.split(), len(positions))
    bases = [position.split("_")[0] for position in positions]
    return [{"Name": name, **make_looks(rng, team.skins), **make_build(rng, base),
             **make_skills(rng, base, team.rating + offset)} for name, base, offset in zip(names, bases, spread)]


def make_team(team, formations):
    # Seeded by name, so a nation has one squad in both of its tournaments.
    rng = random.Random(team.name)
    _, shirt, second = team.home.split()
    worn = [shirt, second, *team.away.split()[1:]]
    logo = f"Flags/{team.logo}.png" if team.logo else f"Pictures/Crests/{team.name}.png"
    return {
        "TeamName": team.name,
        "Formation": "_" + team.formation,
        "TeamLogo": {"TeamLogoMaterial": logo, "TeamLogoColor1": COLORS[shirt], "TeamLogoColor2": COLORS[second]},
        "HomeKit": make_kit(rng, team.home, worn),
        "AwayKit": make_kit(rng, team.away, worn),
        "Players": make_squad(rng, team, formations[team.formation]),
    }


def to_text(team):
    """One line for each field and each player."""
    def line(value):
        return json.dumps(value, ensure_ascii=False)

    fields = [f'  "{key}": {line(value)}' for key, value in team.items() if key != "Players"]
    players = ",\n".join("    " + line(player) for player in team["Players"])
    return "{\n" + ",\n".join(fields) + f',\n  "Players": [\n{players}\n  ]\n}}\n'


def rename_shared_surnames(team, squad, taken):
    """Gives whoever shares a surname with a player of a team made earlier a new one, so that no two squads share
    one. It draws from a generator of its own, so that nothing else of the team changes."""
    rng = random.Random(team.name + " surnames")
    names = [player["Name"] for player in squad]
    for player in squad:
        if player["Name"] in taken:
            player["Name"] = another_surname(rng, team.languages.split(), taken | set(names), names)
            names.append(player["Name"])
    taken.update(player["Name"] for player in squad)


if __name__ == "__main__":
    formations = read_formations()
    made, taken = {}, set()
    for team_id, team in enumerate(TEAMS):
        if team.name not in made:
            made[team.name] = make_team(team, formations)
            rename_shared_surnames(team, made[team.name]["Players"], taken)
        path = ROOT / f"assets/Database/{team_id:02}-{team.name.replace(' ', '')}.json"
        path.write_text(to_text(made[team.name]))
