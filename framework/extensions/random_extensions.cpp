/*
 * Makes random names, strings, positions, directions, colors and chance rolls, all drawn from the
 * current engine's random source. Because that source is shared and seeded, the number and order
 * of draws in each function are part of its behavior: an extra draw shifts the results that follow
 * it. The name tables are constant arrays copied once into string vectors, and a name is picked by
 * drawing an index into one of them.
 */
#include "framework/extensions/random_extensions.h"

namespace framework {
namespace {

// Looks the engine up on each call instead of keeping a reference, so a newly created engine's
// source is used from then on. An engine must be current before any draw.
engine::Random& Rng() { return engine::Engine::Current().random(); }

// A draw selects a position, so inserting or reordering names in these tables changes which name a
// given seed yields.
const char* const kMaleNames[] = {
    "Aaron", "Adam", "Alan", "Albert", "Alex", "Alfred", "Andrew", "Arthur", "Ben", "Bernard", "Bill", "Bob",
    "Brian", "Bruce", "Carl", "Charles", "Chris", "Colin", "Daniel", "David", "Dennis", "Derek", "Donald",
    "Douglas", "Edward", "Eric", "Ernest", "Frank", "Fred", "Gary", "George", "Gerald", "Gordon", "Harold",
    "Harry", "Henry", "Howard", "Hugh", "Ian", "Jack", "Jacob", "James", "Jason", "Jeff", "Jerry", "Jim",
    "Joe", "John", "Jonathan", "Joseph", "Keith", "Kenneth", "Kevin", "Larry", "Leo", "Leonard", "Louis",
    "Mark", "Martin", "Matthew", "Michael", "Neil", "Nicholas", "Oliver", "Oscar", "Patrick", "Paul", "Peter",
    "Philip", "Ralph", "Raymond", "Richard", "Robert", "Roger", "Ronald", "Sam", "Scott",
};
const char* const kFemaleNames[] = {
    "Abigail", "Ada", "Agnes", "Alice", "Alison", "Amanda", "Amber", "Amelia", "Amy", "Andrea", "Angela",
    "Anita", "Ann", "Anna", "Audrey", "Barbara", "Beatrice", "Bella", "Bernice", "Beth", "Betty", "Beverly",
    "Bonnie", "Brenda", "Bridget", "Camille", "Carla", "Carmen", "Carol", "Caroline", "Cathy", "Cecilia",
    "Celia", "Charlotte", "Chloe", "Christina", "Claire", "Clara", "Colleen", "Cora", "Daisy", "Dana",
    "Daphne", "Deborah", "Delia", "Denise", "Diana", "Dolores", "Donna", "Doris", "Dorothy", "Edith",
    "Eileen", "Elaine", "Eleanor", "Elena", "Eliza", "Ella", "Ellen", "Eloise", "Elsie", "Emily", "Emma",
    "Erica", "Esther", "Ethel", "Eva", "Evelyn", "Faith", "Fiona", "Flora", "Frances", "Gail", "Gemma",
    "Georgia", "Gina", "Gloria", "Grace", "Greta", "Hannah", "Harriet", "Hazel", "Heather", "Helen", "Holly",
    "Ida", "Irene", "Iris", "Isabel", "Ivy", "Jane", "Janet", "Jean", "Jenny", "Jessica", "Joan", "Josephine",
    "Joy", "Judith", "Julia", "June", "Karen", "Kate", "Kathleen", "Laura", "Lena", "Leona", "Lillian",
    "Linda", "Lisa", "Lois", "Lora", "Lucy", "Lydia", "Mabel", "Maggie", "Marcia", "Margaret", "Maria",
    "Marian", "Martha", "Mary", "Maud", "Megan", "Mildred", "Miriam", "Molly", "Nancy", "Naomi", "Nell",
    "Nina", "Nora", "Olive", "Olivia", "Pamela", "Pauline", "Pearl", "Penny", "Phoebe", "Rachel",
};
const char* const kTownNames[] = {
    "Ashford", "Ashwell", "Barrowby", "Beckham", "Birchmoor", "Blackwater", "Bramblewick", "Brightwater",
    "Brookhollow", "Burnside", "Calder", "Carrowmore", "Cedarbrook", "Claymoor", "Clearwell", "Coldridge",
    "Cooperstown", "Copperfield", "Cranwick", "Crossmere", "Dalewick", "Deepford", "Dunmore", "Eastbrook",
    "Edgewater", "Elmstead", "Fairhaven", "Fallowfield", "Fernhill", "Flintridge", "Foxhollow", "Frostmere",
    "Glenbrook", "Goldcrest", "Granton", "Greenhaven", "Greywater", "Hallowell", "Harrowgate", "Hartwell",
    "Hawkridge", "Hazelmere", "Highcliff", "Hillcrest", "Hollybrook", "Ironbridge", "Ivybridge", "Kelbrook",
    "Kingsmere", "Lakeshire", "Larkfield", "Linwood", "Longford", "Lowmoor", "Maplewood", "Marshfield",
    "Meadowbrook", "Millbrook", "Millford", "Mistvale", "Moorcroft", "Newhaven", "Northwick", "Oakhurst",
    "Oakridge", "Oldcastle", "Pebbleton", "Pinecrest", "Pinehurst", "Pondhill", "Quarrytown", "Ravensworth",
    "Redcliff", "Redford", "Ridgeway", "Riverton", "Rookwood", "Rosedale", "Rushmere", "Saltmarsh",
    "Sandford", "Shadowbrook", "Silverdale", "Southmere", "Springvale", "Stonebridge", "Stonehaven",
    "Stormhold", "Summerfield", "Sunnydale", "Swanmere", "Thornbury", "Thornfield", "Timberton", "Twinbrook",
    "Upton", "Valewood", "Wakefield", "Waterford", "Westbrook", "Westmere", "Whitby", "Whitecliff",
    "Willowbrook", "Windmere", "Winterbourne", "Wolfden", "Woodhaven", "Woodmere", "Wrenfield", "Yarrow",
    "Yewbridge", "Ambleford", "Oxmere", "Amberley", "Bellmoor", "Bridgewick", "Brockton", "Castlemoor",
    "Dovedale", "Emberton", "Glimmerdale", "Harbourne", "Kestrelford", "Lindenholt", "Marrowby",
};


// N is deduced from the array, so the copy covers the whole table without a separate length.
template <std::size_t N>
std::vector<std::string> Table(const char* const (&names)[N]) {
  return std::vector<std::string>(std::begin(names), std::end(names));
}

// The published counts must match the tables. Adding or removing a name without changing its count
// in RandomExtensions stops the build.
static_assert(std::size(kMaleNames) == RandomExtensions::kMaleNameCount);
static_assert(std::size(kFemaleNames) == RandomExtensions::kFemaleNameCount);
static_assert(std::size(kTownNames) == RandomExtensions::kTownNameCount);

// The list must not be empty. The upper bound is exclusive, so a list of 3 draws index 0, 1 or 2.
// The reference returned points into the list passed in.
const std::string& Pick(const std::vector<std::string>& list) {
  return list[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// The vector is built on the first call and kept until the program exits, so callers may hold the
// reference. The other two tables work the same way.
const std::vector<std::string>& RandomExtensions::MaleNames() {
  static const std::vector<std::string> t = Table(kMaleNames);
  return t;
}

const std::vector<std::string>& RandomExtensions::FemaleNames() {
  static const std::vector<std::string> t = Table(kFemaleNames);
  return t;
}

const std::vector<std::string>& RandomExtensions::TownNames() {
  static const std::vector<std::string> t = Table(kTownNames);
  return t;
}

// Makes one draw per character, so the length also decides how far the random sequence advances. A
// length of zero or less gives an empty string and draws nothing.
std::string RandomExtensions::GetRandomString(int lenght) {
  // Copied once, on the first call, to have a size and an index without rebuilding the string each
  // time.
  static const std::string alphabet = kStringAlphabet;
  std::string out;
  for (int i = 0; i < lenght; ++i) out += alphabet[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(alphabet.size())))];
  return out;
}

engine::Vector3 RandomExtensions::GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax) {
  // Separate statements fix the order of the draws, x before y, so a seed gives the same point
  // again.
  float x = Rng().Range(xMin, xMax);
  float y = Rng().Range(yMin, yMax);
  return {x, y, 0};
}

// Only x and y of the corners are used; their z is ignored and the result has z = 0.
engine::Vector3 RandomExtensions::GetRandomPositionWithinRectangle(engine::Vector3 lowerLeft,
                                                                   engine::Vector3 upperRight) {
  return GetRandomPositionWithinRectangle(lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y);
}

// Each axis is its own draw between the two positions' values, so the result can be anywhere in
// the box they span.
engine::Vector3 RandomExtensions::GetRandomPositionInLine(engine::Vector3 startPos, engine::Vector3 endPos) {
  float x = Rng().Range(startPos.x, endPos.x);
  float y = Rng().Range(startPos.y, endPos.y);
  float z = Rng().Range(startPos.z, endPos.z);
  return {x, y, z};
}

// Draws up to three times, in this order: the gender, the name, the initial. With isRandomGender
// set, isOnlyMale is ignored; with both false the name comes from the female table.
std::string RandomExtensions::GetRandomName(bool isOnlyMale, bool isRandomGender, bool withSurname) {
  // Range(0, 2) gives 0 or 1, and 0 means male. The fixed choice makes no draw.
  bool male = isRandomGender ? Rng().Range(0, 2) == 0 : isOnlyMale;
  std::string name = Pick(male ? MaleNames() : FemaleNames());
  if (withSurname) {
    static const std::string initials = kInitials;
    // The surname is just one initial with a dot, so "Adam" becomes "Adam", a blank, a letter from
    // kInitials and ".".
    name += ' ';
    name += initials[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(initials.size())))];
    name += '.';
  }
  return name;
}

std::string RandomExtensions::GetRandomCityName() { return Pick(TownNames()); }

// True for chance out of chanceMax draws: with 30 and 100, the draws 0 to 29 succeed and 30 to 99
// fail. For a positive chanceMax, a chance of 0 never succeeds and one equal to chanceMax always
// does.
bool RandomExtensions::TestChance(int chance, int chanceMax) { return Rng().Range(0, chanceMax) < chance; }

// Draws red, green and blue in that order; alpha is fixed at 1, so the color is opaque.
engine::Color RandomExtensions::GetRandomColor() {
  float r = Rng().Value();
  float g = Rng().Value();
  float b = Rng().Value();
  return {r, g, b, 1};
}

// Draws x and y between -1 and 1, then scales to unit length; z stays 0, so (0.3, 0.4, 0) becomes
// (0.6, 0.8, 0).
engine::Vector3 RandomExtensions::GetRandomDir() {
  float x = Rng().Range(-1.f, 1.f);
  float y = Rng().Range(-1.f, 1.f);
  return engine::Vector3{x, y, 0}.Normalized();
}

// The same method in the horizontal plane: the second draw goes to z and y stays 0.
engine::Vector3 RandomExtensions::GetRandomDirXZ() {
  float x = Rng().Range(-1.f, 1.f);
  float z = Rng().Range(-1.f, 1.f);
  return engine::Vector3{x, 0, z}.Normalized();
}

}  // namespace framework
