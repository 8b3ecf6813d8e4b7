"""Invented surnames: each language joins a stem to an ending, so the names sound at home but belong to nobody."""

LANGUAGES = {
    "arabic": ("Al-Haz Al-Mur Al-Qas Al-Raf Al-Suw Al-Tam Al-Zah Al-Jaw Al-Nuh Al-Was Al-Kin Al-Bur", "imi ani aili uri aidi afi"),
    "croatian": ("Bran Dubr Grab Jelen Kres Lovr Mrav Plav Rudan Slav Tomin Vrel Zvon", "ović ešić inić ušić elić ančić"),
    "danish": ("Aske Brink Eng Fjeld Hede Kilde Lyng Mose Ravn Sol Tved Vester", "gaard holm lund strup bæk toft"),
    "dutch": ("Aal Beuk Dui Elz Haver Kors Meer Oost Riet Steen Veld Wilg Zand", "hoven kamp broek dijk horst stra"),
    "english": ("Ash Brad Cald Dun Farn Gar Hal Kings Lang Mar Nor Pem Rad Thorn Whit Wex", "combe wick leigh ridge croft holt den brook"),
    "french": ("Auber Bellan Char Dumar Favr Gaul Lamar Marn Perr Roch Sabl Vaur", "eau ier ette ignac elin ault ois"),
    "german": ("Alten Birken Dorn Eschen Falken Hasel Kessel Linden Moos Rauten Stein Weiden", "bach hofer rieder brink auer feld"),
    "indian": ("Amb Bhand Chand Devr Gokh Jamb Kulsh Mand Nard Raj Shind Vel", "ekar wani ania olkar appan esh"),
    "italian": ("Bald Carr Dorn Falc Grem Lanz Mont Pell Ross Scarp Torr Vald", "aretti ucchi anesi ighini azzo oldi"),
    "japanese": ("Aki Fuji Haru Ishi Kane Kuro Mizu Naka Sawa Taka Tsuki Yuki", "mori zaki hara gawa tani bashi"),
    "maghrebi": ("Bel Ben Bou Tam Az Mez Ou Zer Ait Dar Mou Tar", "khari ghazi rafi lami douni nassi souli"),
    "pakistani": ("Afr Bukh Chug Durr Gard Jam Khak Lash Mazh Nizam Sherw Tan", "ani ezi ari wal zai oli"),
    "polish": ("Brzoz Cien Dobr Grab Jawor Kalin Lesz Mroz Olsz Sosn Wierzb Zawad", "owicz ecki ański iak czyk ewski"),
    "portuguese": ("Alv Barr Carv Espinh Falc Gouv Louz Mour Nogu Pedr Serr Valad", "eiro inho ares eda elas ado"),
    "russian": ("Bereg Dubr Grom Kedr Lazur Metel Ozer Pokr Rybn Sneg Tuman Vetr", "ov in ovsky ilov ichev yakov"),
    "senegalese": ("Bad Diam Fal Gass Kand Mbal Ndam Sag Samb Thiar Toun Wad", "ane ouye eye oum ara iop"),
    "spanish": ("Alm Barr Cald Esp Font Garr Lez Mont Olm Quint Sald Torr Vald Zam", "ereda ales uela ejo anda illo oza"),
    "swedish": ("Alm Björk Ceder Ek Fall Gran Hassel Lönn Norr Rosen Sjö Tall", "hage vall stam dahl mark bäck"),
    "turkish": ("Ak Boz Demir Er Gök Kara Öz Sarı Tan Ulu Yal Yıl", "dere soy tekin bulut pınar taş"),
    "ukrainian": ("Berez Chub Dibr Hrab Kalyn Lev Moroz Ozer Stodol Topol Verb Zhyt", "enko chuk ych iuk anyk ash"),
}


def _pairs(language):
    stems, endings = LANGUAGES[language]
    return [(stem, stem + ending) for stem in stems.split() for ending in endings.split()]


def another_surname(rng, languages, taken, squad):
    """A name from one of the languages that nobody has taken, with a stem new to the squad while one is left."""
    stem_of = {name: stem for language in LANGUAGES for stem, name in _pairs(language)}
    stems = {stem_of.get(name) for name in squad}
    tried = list(dict.fromkeys(rng.sample(languages, len(languages))))
    for fresh_stem_only in (True, False):
        for language in tried:
            free = [name for stem, name in _pairs(language)
                    if name not in taken and (stem not in stems or not fresh_stem_only)]
            if free:
                return rng.choice(free)
    raise ValueError(f"no surname left in {languages}")


def surnames(rng, languages, count):
    """Names with different stems, each from one of the languages."""
    names = {}
    while len(names) < count:
        stems, endings = LANGUAGES[rng.choice(languages)]
        stem = rng.choice(stems.split())
        names.setdefault(stem, stem + rng.choice(endings.split()))
    return list(names.values())
