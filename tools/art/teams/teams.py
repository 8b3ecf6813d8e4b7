"""Who the teams are: strength, formation, colours and what their players are called and look like."""
from typing import NamedTuple

COLORS = {
    "white": "#F4F4F2", "black": "#16171B", "red": "#D5212E", "crimson": "#A5162A", "maroon": "#741734",
    "orange": "#F5761A", "yellow": "#F9D417", "gold": "#E5AE25", "green": "#11874A", "forest": "#0B5034",
    "lime": "#9BDB2E", "teal": "#0D8F91", "sky": "#79BCEB", "blue": "#1559C9", "navy": "#142452",
    "purple": "#61309E", "pink": "#EE5FA4", "grey": "#8A929C", "cream": "#F1E6C6",
}

# How often each skin colour comes up, from the brightest to the darkest.
SKINS = {
    "north": (6, 6, 1, 0, 1, 0), "mixed": (3, 5, 2, 2, 3, 2), "south": (1, 5, 5, 2, 1, 0), "latin": (0, 3, 5, 4, 2, 1),
    "desert": (0, 1, 4, 5, 2, 0), "indus": (0, 0, 3, 6, 2, 0), "east": (2, 6, 2, 0, 0, 0), "sahel": (0, 0, 0, 0, 3, 5),
}


class Team(NamedTuple):
    name: str
    logo: str  # A flag's code; empty for a club, which has a crest.
    rating: int
    formation: str
    home: str  # Pattern, shirt colour, second colour.
    away: str
    languages: str
    skins: str


NATIONS = {team.name: team for team in (
    Team("Argentina", "ar", 86, "4_3_3", "Stripes sky white", "Plain navy purple", "spanish spanish italian", "south"),
    Team("Australia", "au", 71, "4_4_2", "Plain yellow forest", "Sleeves navy teal", "english", "north"),
    Team("Belgium", "be", 81, "3_4_3", "Plain red black", "Plain white yellow", "dutch french", "mixed"),
    Team("Brazil", "br", 85, "4_2_3_1_A", "Plain yellow blue", "Plain blue white", "portuguese", "latin"),
    Team("Canada", "ca", 71, "3_5_2", "Sleeves red white", "Plain black grey", "english english french", "mixed"),
    Team("Chile", "cl", 73, "3_1_2_3_1", "Plain red blue", "Plain white sky", "spanish", "latin"),
    Team("Colombia", "co", 78, "4_2_3_1_B", "Plain yellow navy", "Sleeves navy red", "spanish", "latin"),
    Team("Croatia", "hr", 80, "4_1_4_1", "Checks red white", "Checks navy blue", "croatian", "north"),
    Team("Denmark", "dk", 77, "3_2_3_2", "Plain red white", "Sleeves white grey", "danish", "north"),
    Team("England", "england", 84, "4_2_3_1_A", "Plain white navy", "Plain red crimson", "english", "mixed"),
    Team("France", "fr", 86, "4_3_3", "Plain navy white", "Plain white blue", "french", "mixed"),
    Team("Germany", "de", 83, "4_2_3_1_B", "Plain white black", "Hoops black red", "german", "north"),
    Team("India", "in", 62, "5_4_1", "Plain blue orange", "Plain orange white", "indian", "indus"),
    Team("Italy", "it", 82, "3_5_2", "Plain blue white", "Plain white navy", "italian", "south"),
    Team("Japan", "jp", 77, "3_2_1_3_1", "Sleeves blue navy", "Plain white red", "japanese", "east"),
    Team("Mexico", "mx", 76, "4_3_2_1", "Plain green white", "Sleeves cream maroon", "spanish", "latin"),
    Team("Morocco", "ma", 79, "4_1_4_1", "Plain red green", "Plain white green", "maghrebi", "desert"),
    Team("Netherlands", "nl", 83, "4_3_3", "Plain orange white", "Plain navy black", "dutch", "mixed"),
    Team("Pakistan", "pk", 60, "5_1_1_2_1_A", "Plain forest white", "Sash white green", "pakistani", "indus"),
    Team("Poland", "pl", 74, "4_1_3_2", "Plain white red", "Plain red crimson", "polish", "north"),
    Team("Portugal", "pt", 84, "4_3_2_1", "Plain crimson forest", "Plain cream teal", "portuguese", "south"),
    Team("Qatar", "qa", 66, "5_3_2", "Plain maroon white", "Plain white gold", "arabic", "desert"),
    Team("Russia", "ru", 72, "5_2_3", "Plain red crimson", "Sleeves white blue", "russian", "north"),
    Team("Saudi Arabia", "sa", 68, "5_1_1_2_1_B", "Plain white green", "Plain black green", "arabic", "desert"),
    Team("Senegal", "sn", 76, "4_3_3", "Sleeves white green", "Plain yellow green", "senegalese", "sahel"),
    Team("Spain", "es", 85, "4_3_3", "Plain red navy", "Plain cream gold", "spanish", "south"),
    Team("Sweden", "se", 75, "4_4_2", "Plain yellow blue", "Plain navy yellow", "swedish", "north"),
    Team("Switzerland", "ch", 78, "3_4_3", "Plain red white", "Plain white grey", "german german french italian", "north"),
    Team("Turkey", "tr", 76, "4_2_3_1_A", "Plain red white", "Sleeves white red", "turkish", "south"),
    Team("Ukraine", "ua", 75, "4_1_4_1", "Plain yellow gold", "Plain blue navy", "ukrainian", "north"),
    Team("Uruguay", "uy", 80, "4_4_2", "Plain sky black", "Plain red white", "spanish spanish italian", "south"),
    Team("USA", "us", 75, "4_3_3", "Sash white navy", "Sleeves navy red", "english english spanish", "mixed"),
)}

EUROPEAN = ("Belgium Croatia Denmark England France Germany Italy Netherlands Poland Portugal Russia Spain Sweden "
            "Switzerland Turkey Ukraine").split()

CLUB_LANGUAGES = "english english english english spanish french portuguese dutch german italian senegalese danish"

CLUBS = [Team(name, "", rating, formation, home, away, CLUB_LANGUAGES, "mixed")
         for name, rating, formation, home, away in (
    ("Brookfield", 72, "4_4_2", "Hoops blue white", "Plain yellow black"),
    ("Cresthill", 76, "4_1_3_2", "Sleeves maroon sky", "Plain white sky"),
    ("Eastshore", 74, "4_3_3", "Hoops teal navy", "Sash white teal"),
    ("Glenview", 69, "5_3_2", "Hoops green white", "Plain gold black"),
    ("Kingscourt", 85, "4_3_3", "Plain purple gold", "Sash white gold"),
    ("Lakeridge", 73, "4_2_3_1_B", "Halves sky white", "Plain navy pink"),
    ("Meadowbrook", 65, "2_3_5", "Sleeves yellow green", "Plain pink black"),
    ("Northpeak", 82, "3_5_2", "Stripes navy blue", "Plain white sky"),
    ("Pinevalley", 70, "5_4_1", "Plain forest cream", "Sleeves cream orange"),
    ("Riverdale", 80, "4_2_3_1_A", "Sash white red", "Stripes black crimson"),
    ("Southgate", 83, "4_3_2_1", "Stripes red white", "Plain navy gold"),
    ("Stonehaven", 77, "5_2_3", "Stripes black white", "Plain orange grey"),
    ("Sunridge", 78, "3_4_3", "Plain orange black", "Halves white yellow"),
    ("Terraview", 67, "3_2_3_2", "Checks crimson gold", "Plain sky white"),
    ("Westfall", 75, "3_1_2_3_1", "Halves blue crimson", "Plain cream black"),
    ("Westwood", 81, "4_1_4_1", "Stripes gold black", "Plain white forest"),
)]

# In the order of their ids.
TEAMS = [team for team in NATIONS.values() if team.name != "Turkey"] + [NATIONS[name] for name in EUROPEAN] + CLUBS
