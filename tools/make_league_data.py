#!/usr/bin/env python3
"""Writes the league data files of data/ from the name lists below.

Run it from anywhere after changing a list:  python3 tools/make_league_data.py
The files are Windows-1252 text with CR LF line ends, as the game reads them.
Clubs and scorers are invented; the nations are real countries.

Club file layout (two lines per record: name, strength):
  German file     league 0-17, cup 18-44, European clubs 45-74,
                  friendly nations 75-128, qualifier nations 129-162
  other countries league 0-19 (England, France, Spain) or 0-17 (Italy,
                  Netherlands), then cup clubs up to record 44
Strength scale: the player's own national team plays at 68.
"""

import os
import sys

DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# The league lists are in the league's fixed club order, so the strong clubs
# are spread through them rather than grouped at the top.

GERMANY_LEAGUE = [
    ("Eintracht Sellbach", 58),
    ("FC Kaltenried 04", 80),
    ("SV Brauneck 1919", 49),
    ("VfL Ostermoor", 63),
    ("TSV Wiesenhagen", 55),
    ("Borussia Trellingen", 73),
    ("SC Ahrenfels", 47),
    ("1. FC Mülbrunn", 67),
    ("Fortuna Reckenau", 60),
    ("SpVgg Hallerstein", 53),
    ("Union Krettwitz", 76),
    ("FSV Dornau 08", 51),
    ("VfR Tessenhorst", 57),
    ("Germania Feldhaven", 64),
    ("SV Rodenkamp", 45),
    ("FC Steinhövel", 71),
    ("Viktoria Lauterbrink", 59),
    ("SG Birkenmoor", 50),
]

GERMANY_CUP = [
    ("TuS Eckelsried", 38),
    ("SV Gräfenmoos", 31),
    ("FC Hambrecht", 42),
    ("SC Wollenhagen", 35),
    ("VfB Kirchwaldau", 44),
    ("TSV Unterbrenning", 29),
    ("SpVgg Oberlitzen", 33),
    ("FV Dettelbronn", 36),
    ("SV Löwenau", 40),
    ("FC Quellingen", 46),
    ("TSG Hainsbrück", 32),
    ("VfL Rabenstedt", 37),
    ("SV Fichtelau", 27),
    ("Sportfreunde Altwiesen", 34),
    ("SC Dürrmühl", 30),
    ("TuS Ebbenhorst", 41),
    ("SV Blankenried", 28),
    ("FC Rheinwaldau", 45),
    ("Eintracht Stolzhagen", 43),
    ("SV Wiedmoor", 25),
    ("Germania Kesselbrück", 39),
    ("TSV Haselgrund", 35),
    ("FC Nordheiden", 48),
    ("SV Zollhafen", 30),
    ("VfB Sandeloh", 37),
    ("1. FC Mittelwies", 50),
    ("SpVgg Tannried", 33),
]

ENGLAND_LEAGUE = [
    ("Marlcaster City", 72),
    ("Wexley United", 58),
    ("Harwick Rovers", 52),
    ("Eldermouth Albion", 61),
    ("Hollinford Town", 47),
    ("Kessingford Athletic", 85),
    ("Stenbury Wanderers", 55),
    ("Radleigh Park", 49),
    ("Penholt Forest", 64),
    ("Ambleford United", 77),
    ("Sedgecombe Rangers", 53),
    ("Trowmere County", 57),
    ("Ashcombe Villa", 68),
    ("Greyhaven Town", 46),
    ("Calderbrook City", 80),
    ("Oakhurst Rovers", 51),
    ("Dunmore Borough", 56),
    ("Felsham Harriers", 50),
    ("Lyndcastle United", 74),
    ("Brantholme Albion", 60),
]

ENGLAND_CUP = [
    ("Cotterfield Town", 44),
    ("Thornleigh United", 40),
    ("Haddonmere FC", 35),
    ("Pelham Cross", 31),
    ("Skelbrook Town", 42),
    ("Ravensholt Rovers", 38),
    ("Millbeck Athletic", 33),
    ("Stowcombe Borough", 29),
    ("Ferncastle Town", 46),
    ("Nethercliff United", 37),
    ("Ormsgate Athletic", 32),
    ("Blythmoor FC", 27),
    ("Gillanby Town", 41),
    ("Corrisham Rangers", 36),
    ("Wrenfield Wanderers", 34),
    ("Dunhallow Town", 30),
    ("Kingsmoor United", 45),
    ("Saltmere Athletic", 39),
    ("Tedbury Rovers", 28),
    ("Highcombe Albion", 43),
    ("Lowerby FC", 26),
    ("Quarrowby Park", 35),
    ("Eastholme Town", 48),
    ("Whitlaw United", 33),
    ("Pennigate Borough", 31),
]

FRANCE_LEAGUE = [
    ("AS Montclairon", 63),
    ("Olympique de Vaurac", 81),
    ("FC Saint-Orlan", 50),
    ("Stade Ravenac", 57),
    ("US Brévillon", 48),
    ("SC Mervaux", 66),
    ("RC Lérignac", 53),
    ("FC Valbresse", 59),
    ("AJ Sarrelieu", 46),
    ("ES Tavernac", 55),
    ("Racing Club de Pontmarais", 76),
    ("FC Amblenay", 52),
    ("AS Rochefleur", 61),
    ("Olympique Castelvert", 69),
    ("US Quimbrec", 49),
    ("SC Lauzerac", 56),
    ("FC Montvalan", 72),
    ("Stade Verlançon", 47),
    ("AS Beauclaire", 58),
    ("Stade Kerdaniel", 54),
]

FRANCE_CUP = [
    ("FC Lusignet", 40),
    ("AS Poncelles", 35),
    ("US Marvejac", 31),
    ("ES Trémonville", 44),
    ("SC Dormelieu", 28),
    ("FC Vaubrun", 37),
    ("AS Saint-Gildric", 33),
    ("US Belmaret", 42),
    ("Stade Corvignac", 30),
    ("FC Lannevez", 36),
    ("AS Chardonnet", 39),
    ("ES Montfaucher", 27),
    ("US Pradevoie", 34),
    ("FC Orvillac", 45),
    ("SC Roumazel", 32),
    ("AS Vernesson", 41),
    ("Stade Ribemare", 29),
    ("FC Cazaubert", 38),
    ("US Mirandel", 26),
    ("ES Valflorin", 43),
    ("AS Ternaville", 33),
    ("FC Haut-Lorvel", 47),
    ("US Brissonnet", 31),
    ("SC Plénervé", 36),
    ("FC Arbenque", 30),
]

SPAIN_LEAGUE = [
    ("Atlético Sierranova", 86),
    ("CD Puertoalba", 58),
    ("Real Club Valdeoro", 66),
    ("UD Castromiel", 52),
    ("SD Almendrilla", 49),
    ("CF Torrevega", 61),
    ("Real Montecrespo", 82),
    ("CD Arenaluz", 55),
    ("UD Villafrondosa", 47),
    ("CD Ribasalto", 57),
    ("Sporting de Costaviva", 63),
    ("CF Olivarejo", 53),
    ("Racing de Peñaclara", 60),
    ("UD Navalborja", 50),
    ("Deportivo Campolargo", 70),
    ("CD Fuenteluna", 56),
    ("Atlético Montegrís", 74),
    ("SD Huertanova", 48),
    ("CF Peñafría", 54),
    ("UD Torrebruna", 45),
]

SPAIN_CUP = [
    ("CD Robledal", 40),
    ("CD Pinarejo Alto", 35),
    ("UD Salinafría", 31),
    ("CF Vegaserena", 44),
    ("SD Cantoverde", 28),
    ("CD Aguaclara", 37),
    ("UD Monteyedra", 33),
    ("CF Robleda Nueva", 42),
    ("CD Alcornal", 30),
    ("UD Torremar", 36),
    ("SD Sotoluna", 39),
    ("CD Navapardo", 27),
    ("CF Cabezarrubia", 34),
    ("UD Lomafría", 45),
    ("CD Villacerro", 32),
    ("SD Fresnedal", 41),
    ("CF Arroyoblanco", 29),
    ("UD Peñalonga", 38),
    ("CD Sierraparda", 26),
    ("CF Valdecantos", 43),
    ("SD Castilnuevo", 33),
    ("CD Hontanar Viejo", 47),
    ("UD Carrascal Bajo", 31),
    ("CF Lagunilla Real", 36),
    ("SD Encinarejo", 30),
]

ITALY_LEAGUE = [
    ("AC Montevarde", 84),
    ("US Castelbruno", 57),
    ("FC Ravenzo", 62),
    ("SS Valtorre", 50),
    ("Calcio Serrafonda", 54),
    ("AC Pietrascura", 47),
    ("US Borgoleone", 66),
    ("Sporting Lanzaro", 52),
    ("FC Aquilenza", 78),
    ("AS Marenzano", 55),
    ("US Collebruno", 49),
    ("Virtus Sanfelice", 60),
    ("AC Rocca Ventosa", 72),
    ("FC Torrelama", 46),
    ("Pro Castellago", 58),
    ("AS Lucentina", 75),
    ("US Fontecalda", 53),
    ("Polisportiva Vallombra", 51),
]

ITALY_CUP = [
    ("AC Borgoselva", 40),
    ("US Pianaverde", 35),
    ("FC Montecaldo", 31),
    ("SS Rivaluce", 44),
    ("AS Castelfosco", 28),
    ("US Valsoria", 37),
    ("AC Poggiobello", 33),
    ("Virtus Campolino", 42),
    ("FC Sanvitale", 30),
    ("US Acquabella", 36),
    ("AS Monteferro", 39),
    ("Pro Vallescura", 27),
    ("AC Roccalunga", 34),
    ("US Terranera", 45),
    ("FC Pietrafina", 32),
    ("AS Collefiorito", 41),
    ("US Casalbruno", 29),
    ("AC Lagobianco", 38),
    ("SS Fiumalto", 26),
    ("FC Selvascura", 43),
    ("US Brinzano", 33),
    ("AC Ventimonte", 47),
    ("AS Pratoverde", 31),
    ("Virtus Orsolina", 36),
    ("US Castelmarino", 30),
    ("FC Valbenna", 35),
    ("AC Montesorbo", 28),
]

NETHERLANDS_LEAGUE = [
    ("VV Dorrenveld", 64),
    ("SC Hoogmeer", 56),
    ("FC Lindewaard", 80),
    ("VV Brakendijk", 50),
    ("SBV Oosterhoek", 53),
    ("FC Wielhaven", 47),
    ("RKVV Sint-Brevel", 58),
    ("VV Ravensweerd", 75),
    ("VV Zuiderkamp", 49),
    ("FC Kraaiendal", 61),
    ("DVS Ommerveen", 55),
    ("SV Lagewold", 51),
    ("FC Rijnstede", 71),
    ("HVV Marsveld", 46),
    ("VV Noordhorne", 54),
    ("SC Blauwdam", 60),
    ("FC Grevenmeer", 68),
    ("VV Terweijde", 45),
]

NETHERLANDS_CUP = [
    ("VV Kwelderhoek", 40),
    ("SV Turfhaven", 35),
    ("VV Elzendonk", 31),
    ("RKSV Heiligenbroek", 44),
    ("SC Walvisdijk", 28),
    ("VV Ganzemeer", 37),
    ("FC Bosrand", 33),
    ("SV Dennenoord", 42),
    ("VV Slootwijk", 30),
    ("SC Molenveld", 36),
    ("HSV Zandwerve", 39),
    ("VV Hoefslag", 27),
    ("SV Knotwilg", 34),
    ("VV Ruigenhoek", 45),
    ("FC Polderzicht", 32),
    ("SV Eikenlo", 41),
    ("VV Schuttersveld", 29),
    ("SC Bloemkamp", 38),
    ("VV Reigersdijk", 26),
    ("SV Wierdenhorst", 43),
    ("FC Kanaalzijde", 33),
    ("VV Helmbroek", 47),
    ("SV Lindenstede", 31),
    ("VV Veenakker", 36),
    ("SC Dijkmaten", 30),
    ("VV Stroomland", 35),
    ("FC Heidebeek", 28),
]

# The European pool takes the top clubs of the five foreign leagues under the
# same name and strength, so a club met in Europe is the one the player finds
# after a transfer there.  The draw skips the player's own club by name.
EUROPEAN_FROM_LEAGUES = [
    ("England", 4),
    ("Spain", 4),
    ("Italy", 4),
    ("France", 3),
    ("Netherlands", 2),
]

EUROPEAN_OTHERS = [
    ("CA Serrazul", 78),          # Portugal
    ("FK Severograd", 76),        # Russia
    ("Akdere Spor", 75),          # Turkey
    ("RFC Houtvelde", 73),        # Belgium
    ("CD Pedraverde", 72),        # Portugal
    ("FK Lisovyi Dvir", 72),      # Ukraine
    ("Glenmoran Thistle", 71),    # Scotland
    ("SV Grünsteig", 70),         # Austria
    ("Bozkaya SK", 69),           # Turkey
    ("AO Kalimeria", 68),         # Greece
    ("Inverbrae Rovers", 67),     # Scotland
    ("Fjordby BK", 67),           # Denmark
    ("FC Rhonetal", 66),          # Switzerland
]

# One strength per nation, shared by both lists.
NATION_STRENGTH = {
    "Brazil": 86, "Argentina": 85, "France": 84, "Spain": 83, "Germany": 82,
    "England": 81, "Italy": 80, "Netherlands": 79, "Portugal": 78,
    "Belgium": 77, "Uruguay": 75, "Croatia": 74, "Colombia": 72,
    "Mexico": 71, "Denmark": 70, "Switzerland": 69, "United States": 68,
    "Sweden": 67, "Japan": 66, "Senegal": 66, "Poland": 65, "Serbia": 64,
    "Nigeria": 63, "Morocco": 63, "Chile": 62, "Austria": 62,
    "Czech Republic": 61, "Ukraine": 61, "Turkey": 60, "South Korea": 59,
    "Cameroon": 58, "Ghana": 57, "Norway": 56, "Scotland": 55,
    "Ecuador": 55, "Republic of Ireland": 54, "Greece": 53, "Russia": 53,
    "Australia": 52, "Egypt": 51, "Iran": 50, "Romania": 49, "Hungary": 48,
    "Paraguay": 47, "Wales": 46, "Peru": 46, "Costa Rica": 45, "Canada": 44,
    "Tunisia": 43, "Algeria": 42, "Iceland": 42, "Saudi Arabia": 40,
    "Northern Ireland": 39, "Honduras": 38, "Albania": 38, "Jamaica": 37,
    "New Zealand": 34, "China": 32, "Cyprus": 30, "Luxembourg": 27,
    "India": 24, "Faroe Islands": 22, "Malta": 21, "Fiji": 20,
    "San Marino": 14,
}

# Friendlies and the World Cup draw from the whole world; qualifiers and the
# European championship only from Europe.  Both are written strongest first,
# because later tournament rounds draw from nearer the top.
FRIENDLY_NATIONS = [
    "Brazil", "Argentina", "France", "Spain", "Germany", "England", "Italy",
    "Netherlands", "Portugal", "Belgium", "Uruguay", "Croatia", "Colombia",
    "Mexico", "Denmark", "Switzerland", "United States", "Sweden", "Japan",
    "Senegal", "Poland", "Serbia", "Nigeria", "Morocco", "Chile", "Austria",
    "Czech Republic", "Ukraine", "Turkey", "South Korea", "Cameroon", "Ghana",
    "Norway", "Scotland", "Ecuador", "Republic of Ireland", "Greece",
    "Australia", "Egypt", "Iran", "Romania", "Paraguay", "Peru", "Costa Rica",
    "Canada", "Tunisia", "Algeria", "Saudi Arabia", "Honduras", "Jamaica",
    "New Zealand", "China", "India", "Fiji",
]

QUALIFIER_NATIONS = [
    "France", "Spain", "Germany", "England", "Italy", "Netherlands",
    "Portugal", "Belgium", "Croatia", "Denmark", "Switzerland", "Sweden",
    "Poland", "Serbia", "Austria", "Czech Republic", "Ukraine", "Turkey",
    "Norway", "Scotland", "Republic of Ireland", "Greece", "Russia",
    "Romania", "Hungary", "Wales", "Iceland", "Northern Ireland", "Albania",
    "Cyprus", "Luxembourg", "Faroe Islands", "Malta", "San Marino",
]

# Keyed by the scorer file's suffix: torj.<key>.
SCORERS = {
    "deutschland": [
        "Lukas Brandhuber", "Jonas Feldmeier", "Tobias Rehkamp",
        "Florian Wetzlich", "Matthias Obermüller", "Sebastian Kornelsen",
        "Dennis Hallmeier", "Kevin Strothmann", "Marco Eisenreich",
        "Patrick Vogelbusch", "Stefan Dürrwald", "Niklas Hemmerle",
    ],
    "england": [
        "Jamie Thistlewood", "Ryan Blakemoor", "Danny Whitcombe",
        "Liam Hargreave", "Connor Pellow", "Nathan Oakridge",
        "Lewis Fairbrook", "Owen Marchbank", "Kieran Stonehouse",
        "Jack Pemberthy", "Tom Ridgewell", "Aaron Coldwell",
    ],
    "frankreich": [
        "Julien Marchetaud", "Théo Lavallière", "Antoine Duberquier",
        "Kévin Roussillard", "Mathieu Bellerose", "Yohan Castagnet",
        "Bastien Ferrandou", "Loïc Kerbriand", "Maxime Daubignac",
        "Sébastien Vialaret", "Rémi Chassagnol", "Hugo Pelletreau",
    ],
    "spanien": [
        "Javier Olmedilla", "Álvaro Mendiolaza", "Rubén Valdecañas",
        "Iker Zubialdea", "Marcos Villabráez", "Raúl Quintanar",
        "Daniel Peñascosa", "Jorge Casarrubios", "Óscar Montejano",
        "Iván Torremocha", "Luis Carrascosa", "Sergio Valdelomar",
    ],
    "italien": [
        "Alessandro Ferranti", "Matteo Bruscagli", "Lorenzo Castellucci",
        "Davide Santamarola", "Simone Pescarolo", "Federico Marinozzi",
        "Andrea Colasanti", "Giacomo Vittadello", "Riccardo Zanchetta",
        "Luca Tombolini", "Stefano Orsomando", "Nicola Baldinotti",
    ],
    "holland": [
        "Jeroen van Dalsum", "Sander Wielhouwer", "Bram de Kleijnen",
        "Thijs Verbroekken", "Ruud Kamphorst", "Niels Oosterwaal",
        "Daan Stiphout", "Jelle Haverstede", "Joost ten Brinkel",
        "Wouter Dijkstraten", "Koen van Lieshoud", "Stijn Molenkamp",
    ],
}

COUNTRY_FILES = [
    # country, club file, league, cup clubs
    ("England", "fussball.england", ENGLAND_LEAGUE, ENGLAND_CUP),
    ("France", "fussball.frankreich", FRANCE_LEAGUE, FRANCE_CUP),
    ("Spain", "fussball.spanien", SPAIN_LEAGUE, SPAIN_CUP),
    ("Italy", "fussball.italien", ITALY_LEAGUE, ITALY_CUP),
    ("Netherlands", "fussball.holland", NETHERLANDS_LEAGUE, NETHERLANDS_CUP),
]

LEAGUE_SIZE = {"Germany": 18, "England": 20, "France": 20, "Spain": 20,
               "Italy": 18, "Netherlands": 18}
OWN_NATIONS = ["Germany", "England", "France", "Spain", "Italy", "Netherlands"]
CUP_FIELD = 45  # league clubs plus further cup clubs


class DataError(Exception):
    pass


def check(condition, message):
    if not condition:
        raise DataError(message)


def check_names(names, what):
    for name in names:
        check(name and name == name.strip(), f"{what}: bad name {name!r}")
        try:
            name.encode("cp1252")
        except UnicodeEncodeError:
            raise DataError(f"{what}: {name!r} has a letter outside Windows-1252")
    seen = set()
    dupes = [n for n in names if n in seen or seen.add(n)]
    check(not dupes, f"{what}: duplicate names {dupes}")


def check_range(records, low, high, what):
    for name, strength in records:
        check(low <= strength <= high, f"{what}: {name} has strength {strength}")


def european_pool():
    leagues = {country: league for country, _, league, _ in COUNTRY_FILES}
    pool = []
    for country, count in EUROPEAN_FROM_LEAGUES:
        pool += sorted(leagues[country], key=lambda r: -r[1])[:count]
    pool += EUROPEAN_OTHERS
    # Strongest first: the title winners of the other clubs come from the top.
    return sorted(pool, key=lambda r: -r[1])


def nation_records(names, what):
    check_names(names, what)
    records = [(n, NATION_STRENGTH[n]) for n in names]
    strengths = [s for _, s in records]
    check(strengths == sorted(strengths, reverse=True),
          f"{what}: not ordered strongest first")
    missing = [n for n in OWN_NATIONS if n not in names]
    check(not missing, f"{what}: missing {missing}")
    return records


def club_file_records(country, league, cup):
    check(len(league) == LEAGUE_SIZE[country],
          f"{country}: {len(league)} league clubs")
    check(len(league) + len(cup) >= CUP_FIELD, f"{country}: cup field too small")
    check_range(league, 45, 86, f"{country} league")
    check_range(cup, 25, 50, f"{country} cup")
    return league + cup


def write_lines(file_name, lines):
    path = os.path.join(DATA_DIR, file_name)
    # newline="\r\n" turns every "\n" into CR LF, the last line included.
    with open(path, "w", encoding="cp1252", newline="\r\n") as out:
        for line in lines:
            out.write(line + "\n")
    return path


def record_lines(records):
    lines = []
    for name, strength in records:
        lines += [name, str(strength)]
    return lines


def build():
    """Returns {file name: lines} after checking every list."""
    files = {}

    german = club_file_records("Germany", GERMANY_LEAGUE, GERMANY_CUP)
    check(len(german) == CUP_FIELD, "Germany: cup field must end at record 44")
    europe = european_pool()
    check(len(europe) == 30, f"{len(europe)} European clubs")
    check_range(europe, 65, 88, "European clubs")
    friendly = nation_records(FRIENDLY_NATIONS, "friendly nations")
    qualifier = nation_records(QUALIFIER_NATIONS, "qualifier nations")
    check(len(friendly) == 54, f"{len(friendly)} friendly nations")
    check(len(qualifier) == 34, f"{len(qualifier)} qualifier nations")
    clubs = german + europe
    check_names([n for n, _ in clubs], "fussball.verein clubs")
    records = german + europe + friendly + qualifier
    check(len(records) == 163, f"fussball.verein: {len(records)} records")
    files["fussball.verein"] = record_lines(records)

    for country, file_name, league, cup in COUNTRY_FILES:
        records = club_file_records(country, league, cup)
        check_names([n for n, _ in records], file_name)
        files[file_name] = record_lines(records)

    # No invented club may turn up in two countries, apart from the European
    # pool's deliberate copies of foreign league clubs.
    owners = {}
    for file_name in ["fussball.verein"] + [f for _, f, _, _ in COUNTRY_FILES]:
        names = set(files[file_name][0::2])
        if file_name == "fussball.verein":
            names -= set(FRIENDLY_NATIONS) | set(QUALIFIER_NATIONS)
            names -= {n for n, _ in europe} - {n for n, _ in EUROPEAN_OTHERS}
        for name in names:
            check(name not in owners,
                  f"{name} in both {owners.get(name)} and {file_name}")
            owners[name] = file_name

    all_scorers = []
    for key, scorers in SCORERS.items():
        check(len(scorers) == 12, f"{key}: {len(scorers)} scorers")
        check_names(scorers, f"{key} scorers")
        check(all(len(s.split()) >= 2 for s in scorers),
              f"{key}: a scorer lacks a first or last name")
        all_scorers += scorers
        files["torj." + key] = scorers
    check_names(all_scorers, "scorers of all leagues")
    return files


def main():
    try:
        files = build()
    except DataError as error:
        sys.exit(f"make_league_data: {error}")
    os.makedirs(DATA_DIR, exist_ok=True)
    for file_name, lines in files.items():
        write_lines(file_name, lines)
        print(f"{file_name}: {len(lines)} lines")


if __name__ == "__main__":
    main()
