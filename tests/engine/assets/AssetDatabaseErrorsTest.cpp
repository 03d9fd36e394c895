/*
 * Loads deliberately broken content files and checks that each fault comes back as a ContentError
 * with the right file, JSON pointer and message. A table of BrokenCase rows drives one
 * parameterized test, which writes a row's files beside two good ones in a temporary folder, loads
 * the folder and searches the report. The tests after it pin what the table leaves open: the exact
 * text of a line, the order of errors over several files, and the output and exit code of
 * ReportContentErrors. Test types have to be registered with a database before it loads, as an
 * unregistered type is a fault in itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentTypes.h"
#include "tests/engine/assets/ContentFixtures.h"

namespace engine::assets_test {
namespace {

using testing::HasSubstr;

// Referenced by the broken files below, so that each case has exactly the fault it names.
const char* const kGoodAssets = R"({"assets": [
    {"id": "honey", "type": "IngredientSO"},
    {"id": "timer", "type": "TimerState"}
]})";
// Rows depend on its contents: PathMissingInAnotherTemplate needs it to have no object called Cup,
// and TemplateNamedAsAnAsset needs the id "coffee" to belong to a template.
const char* const kGoodTemplate = R"({"template": "coffee", "objects": [
    {"name": "Coffee", "components": {"ProductOrder": {}}}
]})";

// One set of files and one error that must be among those reported for it. File and pointer are
// compared whole, but the fault only as a substring, so a row can leave out text such as a column
// number or a temporary path.
struct BrokenCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::map<std::string, std::string> files;  // besides good.json and coffee.json
    // Relative to the content folder, like the keys of files; the test expands it to the full path
    // before comparing.
    std::string file;
    // Array elements appear by index, so /fields/seats/1 is the second seat. Empty stands for the
    // whole document, as when "id" is missing or the message already gives a line and column.
    std::string pointer;
    std::string fault;
    // gtest finds this through argument-dependent lookup and prints the row's name in place of the
    // struct's raw bytes.
    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

const BrokenCase kBrokenCases[] = {
    {"InvalidJsonGivesLineAndColumn",
     {{"a.json", "{\n  \"id\": \"x\",\n  \"type\": }\n"}},
     "a.json",
     "",
     "line 3, column"},
    // A number no double holds stops the parse without a line of its own: its place is its pointer.
    {"NumberBeyondADouble",
     {{"a.json", R"({"id": "x", "type": "LevelSO", "fields": {"seats": [2, 1e400]}})"}},
     "a.json",
     "/fields/seats/1",
     "number overflow parsing '1e400'"},
    {"NumberBeyondADoubleAtTheTop", {{"a.json", "-1e99999"}}, "a.json", "", "number overflow"},
    {"MissingId", {{"a.json", R"({"type": "IngredientSO"})"}}, "a.json", "", "needs \"id\""},
    {"MissingType", {{"a.json", R"({"id": "x"})"}}, "a.json", "", "needs \"type\""},
    {"IdOfTheWrongKind",
     {{"a.json", R"({"id": 3, "type": "IngredientSO"})"}},
     "a.json",
     "/id",
     "expected string, got integer"},
    {"UnknownAssetType",
     {{"a.json", R"({"id": "x", "type": "Nope"})"}},
     "a.json",
     "/type",
     "unknown asset type 'Nope'"},
    {"UnknownAssetTypeInAList",
     {{"a.json", R"({"assets": [{"id": "x", "type": "LevelSO"}, {"id": "y", "type": "Nope"}]})"}},
     "a.json",
     "/assets/1/type",
     "unknown asset type 'Nope'"},
    {"DuplicateIdNamesBothFiles",
     {{"x.json", R"({"id": "honey", "type": "LevelSO"})"}},
     "x.json",
     "/id",
     "duplicate id 'honey' (also declared in "},
    {"TemplateIdClashesWithAnAsset",
     {{"t.json", R"({"template": "honey", "objects": [{"name": "R"}]})"}},
     "t.json",
     "/template",
     "duplicate id 'honey'"},
    {"UnknownKeyOfAnAsset",
     {{"a.json", R"({"id": "x", "type": "LevelSO", "feilds": {}})"}},
     "a.json",
     "/feilds",
     "unknown key 'feilds'"},
    {"NeitherAssetNorTemplate", {{"a.json", R"({"colour": 1})"}}, "a.json", "", "expected an asset"},
    {"UnknownField",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"pricee": 1}})"}},
     "a.json",
     "/fields/pricee",
     "RecipeSO has no field 'pricee'"},
    {"UnknownFieldOfANestedRecord",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M", "components": {"Machine": {"slots": [{"clickr": "."}]}}}]})"}},
     "t.json",
     "/objects/0/components/Machine/slots/0/clickr",
     "unknown field 'clickr'"},
    {"UnknownObjectKey",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M", "positon": [0, 0, 0]}]})"}},
     "t.json",
     "/objects/0/positon",
     "unknown field 'positon'"},
    {"NumberFieldGivenAString",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"price": "cheap"}})"}},
     "a.json",
     "/fields/price",
     "expected number, got string"},
    {"ListFieldGivenAString",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"ingredients": "honey"}})"}},
     "a.json",
     "/fields/ingredients",
     "expected array, got string"},
    {"IntegerFieldGivenAFraction",
     {{"a.json", R"({"id": "x", "type": "TimerState", "fields": {"ticks": 1.5}})"}},
     "a.json",
     "/fields/ticks",
     "expected integer, got 1.5"},
    {"VectorOfTheWrongLength",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M", "position": [1, 2]}]})"}},
     "t.json",
     "/objects/0/position",
     "expected an array of 3 numbers, got 2"},
    {"BadColourString",
     {{"a.json", R"({"id": "x", "type": "IngredientSO", "fields": {"tint": "#GG0000"}})"}},
     "a.json",
     "/fields/tint",
     "expected a colour"},
    {"UnknownEnumeratorName",
     {{"a.json", R"({"id": "x", "type": "IngredientSO", "fields": {"flavour": "Bitter"}})"}},
     "a.json",
     "/fields/flavour",
     "Flavour named 'Bitter'"},
    {"UnknownEnumeratorValue",
     {{"a.json", R"({"id": "x", "type": "IngredientSO", "fields": {"flavour": 5}})"}},
     "a.json",
     "/fields/flavour",
     "Flavour with value 5"},
    {"EnumWithoutNamesGivenAName",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M", "components": {"Machine": {"size": "Large"}}}]})"}},
     "t.json",
     "/objects/0/components/Machine/size",
     "expected integer, got string"},
    {"IntegerOutOfRange",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M", "components": {"Machine": {"size": 300}}}]})"}},
     "t.json",
     "/objects/0/components/Machine/size",
     "out of range"},
    {"MissingAsset",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"ingredients": ["honey", "nope"]}})"}},
     "a.json",
     "/fields/ingredients/1",
     "no asset 'nope'"},
    {"AssetOfTheWrongType",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"ingredients": ["timer"]}})"}},
     "a.json",
     "/fields/ingredients/0",
     "asset 'timer' is a TimerState, expected IngredientSO"},
    {"AssetThatFailedToLoad",
     {{"a.json", R"({"assets": [{"id": "broken", "type": "Nope"},
                                {"id": "x", "type": "RecipeSO", "fields": {"ingredients": ["broken"]}}]})"}},
     "a.json",
     "/assets/1/fields/ingredients/0",
     "asset 'broken' failed to load"},
    {"TemplateNamedAsAnAsset",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"ingredients": ["coffee"]}})"}},
     "a.json",
     "/fields/ingredients/0",
     "'coffee' is a template, not an asset"},
    {"UnknownComponentType",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M"}, {"name": "C", "components": {"Nope": {}}}]})"}},
     "t.json",
     "/objects/1/components/Nope",
     "unknown component type 'Nope'"},
    {"ComponentFieldsNotAnObject",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M", "components": {"Marker": 3}}]})"}},
     "t.json",
     "/objects/0/components/Marker",
     "expected object, got integer"},
    {"FieldOfAComponentWithoutFields",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M", "components": {"Marker": {"speed": 1}}}]})"}},
     "t.json",
     "/objects/0/components/Marker/speed",
     "Marker has no field 'speed'"},
    {"ObjectPathNotFound",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M", "components": {"Machine": {"pulse": "Bodyy"}}}, {"name": "Body"}]})"}},
     "t.json",
     "/objects/0/components/Machine/pulse",
     "no object 'Bodyy' in template 't'"},
    {"ObjectWithoutTheComponent",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M", "components": {"Machine": {"neighbour": "Body"}}}, {"name": "Body"}]})"}},
     "t.json",
     "/objects/0/components/Machine/neighbour",
     "object 'Body' of template 't' has no Machine"},
    {"ObjectPathOutsideATemplate",
     {{"a.json", R"({"id": "x", "type": "RecipeSO", "fields": {"products": ["Coffee"]}})"}},
     "a.json",
     "/fields/products/0",
     "outside a template"},
    {"ParentNotFound",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M"}, {"name": "C", "parent": "Nowhere"}]})"}},
     "t.json",
     "/objects/1/parent",
     "no parent 'Nowhere'"},
    {"SelfParent",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M"}, {"name": "A", "parent": "A"}]})"}},
     "t.json",
     "/objects/1/parent",
     "'A' is its own parent"},
    {"CyclicParents",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "M"}, {"name": "A", "parent": "B"}, {"name": "B", "parent": "A"}]})"}},
     "t.json",
     "/objects/2/parent",
     "cycle"},
    {"RootWithAParent",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M", "parent": "X"}]})"}},
     "t.json",
     "/objects/0/parent",
     "has no parent"},
    {"ObjectWithoutAName",
     {{"t.json", R"({"template": "t", "objects": [{"name": "M"}, {"layer": 2}]})"}},
     "t.json",
     "/objects/1",
     "needs a \"name\""},
    {"TemplateWithoutObjects",
     {{"t.json", R"({"template": "t", "objects": []})"}},
     "t.json",
     "/objects",
     "non-empty \"objects\""},
    {"MissingTemplate",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "S", "components": {"Spawner": {"customer": {"template": "nope"}}}}]})"}},
     "t.json",
     "/objects/0/components/Spawner/customer",
     "no template 'nope'"},
    {"TemplateReferenceToAnAsset",
     {{"t.json",
       R"({"template": "t", "objects": [{"name": "S", "components": {"Spawner": {"customer": {"template": "honey"}}}}]})"}},
     "t.json",
     "/objects/0/components/Spawner/customer",
     "'honey' is an asset, not a template"},
    {"PathMissingInAnotherTemplate",
     {{"t.json", R"({"template": "t", "objects": [{"name": "S", "components": {"Spawner": {
         "customer": {"template": "coffee"}, "firstSlot": {"template": "coffee", "path": "Cup"}}}}]})"}},
     "t.json",
     "/objects/0/components/Spawner/firstSlot",
     "no object 'Cup' in template 'coffee'"},
    {"AssetValidation",
     {{"a.json", R"({"id": "x", "type": "LevelSO", "fields": {"seats": 0}})"}},
     "a.json",
     "/fields/seats",
     "a level needs at least one seat"},
    {"ComponentValidation",
     {{"t.json", R"({"template": "t", "objects": [{"name": "S", "components": {"Spawner": {}}}]})"}},
     "t.json",
     "/objects/0/components/Spawner/customer",
     "a spawner needs a customer template"},
};

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

// Extra errors in the same file are allowed, since one row can hold two faults: in
// AssetThatFailedToLoad the asset "broken" has an unknown type, and "x" then refers to it. An
// error in another file fails the test.
TEST_P(BrokenContent, ReportsTheFaultWithFileAndPointer) {
    const BrokenCase& c = GetParam();
    // A copy, because the parameter is const and the two good files still have to be added.
    std::map<std::string, std::string> files = c.files;
    // emplace keeps an entry that exists, so a row that brought its own good.json would replace
    // the shared text.
    files.emplace("good.json", kGoodAssets);
    files.emplace("coffee.json", kGoodTemplate);
    // Has to outlive the load, because its destructor removes the folder.
    TempContent content(files);
    AssetDatabase db;
    RegisterTestTypes(db);
    const LoadReport report = db.LoadDirectory(content.root());

    // Errors carry the path under the temporary folder with forward slashes, so "a.json" has to be
    // expanded the same way to compare equal.
    const std::string file = content.FileName(c.file);
    bool found = false;
    // One error must match in all three parts; a right pointer in one and a right message in
    // another do not add up to a match.
    for (const ContentError& e : report.errors)
        found = found ||
                (e.file == file && e.pointer == c.pointer && e.message.find(c.fault) != std::string::npos);
    EXPECT_TRUE(found) << "wanted " << file << ": " << c.pointer << ": ..." << c.fault << "...\ngot "
                       << testing::PrintToString(report.Lines());
    // A broken file must not cause errors in its neighbours. With an empty report this loop checks
    // nothing, and the expectation above is what fails.
    for (const ContentError& e : report.errors)
        EXPECT_EQ(e.file, file) << "good files stay quiet: " << e.Line();
}

// Makes one test for each row, named like
// AssetDatabase/BrokenContent.ReportsTheFaultWithFileAndPointer/MissingId, so a single row can be
// picked with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(AssetDatabase, BrokenContent, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& param) {
                             // By default gtest would number the rows, and inserting one would
                             // rename those after it.
                             return std::string(param.param.name);
                         });

// The table row for duplicates stops matching at the open parenthesis; here the whole line is
// compared, including the path of the first declaration.
TEST(ContentErrors, DuplicateIdNamesTheFirstFile) {
    // Both texts are identical, so only file order decides which is the duplicate: a.json declares
    // the id first and b.json gets the error.
    TempContent content(
        {{"a.json", R"({"id": "x", "type": "LevelSO"})"}, {"b.json", R"({"id": "x", "type": "LevelSO"})"}});
    AssetDatabase db;
    RegisterTestTypes(db);
    const LoadReport report = db.LoadDirectory(content.root());
    // Asserted, not just expected, because errors[0] below must not be read from an empty report.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].Line(), content.FileName("b.json") +
                                           ": /id: duplicate id 'x' (also declared in " +
                                           content.FileName("a.json") + ")");
}

TEST(ContentErrors, EveryFaultIsCollectedFileByFile) {
    // b.json refers to "later", which is declared only in d.json, and no error is expected for it:
    // references may point forward to a file loaded afterwards. The bad flavour in d.json does not
    // make "later" unusable either, unlike an unknown type, which makes an asset count as failed
    // to load.
    TempContent content({
        {"b.json",
         R"({"id": "b", "type": "RecipeSO", "fields": {"price": "x", "ingredients": ["later", "nope"]}})"},
        {"a.json", "{ not json"},
        {"c.json",
         R"({"template": "c", "objects": [{"name": "R", "components": {"Nope": {}, "Machine": {"pulse": "X"}}}]})"},
        {"d.json", R"({"id": "later", "type": "IngredientSO", "fields": {"flavour": "Bitter"}})"},
    });
    AssetDatabase db;
    RegisterTestTypes(db);
    const LoadReport report = db.LoadDirectory(content.root());
    std::vector<std::string> where;
    // Drops the temporary folder from the path. An empty pointer leaves a trailing space, hence
    // "a.json " in the expected list.
    for (const ContentError& e : report.errors)
        where.push_back(std::filesystem::path(e.file).filename().string() + " " + e.pointer);
    // Errors stay grouped by file, so the missing "nope" in b.json comes before the faults of
    // c.json and d.json. Within b.json, price precedes ingredients as in the text, although
    // RecipeSO describes ingredients first.
    EXPECT_EQ(where, (std::vector<std::string>{
                         "a.json ", "b.json /fields/price", "b.json /fields/ingredients/1",
                         "c.json /objects/0/components/Nope", "c.json /objects/0/components/Machine/pulse",
                         "d.json /fields/flavour"}));
}

TEST(ContentErrors, LinesReadFilePointerAndFault) {
    // A level template whose fifth object names a machine options asset that does not exist.
    struct ProductMachine : Component {
        // A pointer to a const asset, so its JSON string is read as an asset id.
        const IngredientSO* ProductMachineOptions = nullptr;
        static void Describe(Fields<ProductMachine>& f) {
            // This string is both the key looked for in the JSON and the last part of the pointer
            // in the error.
            f("ProductMachineOptions", &ProductMachine::ProductMachineOptions);
        }
    };
    AssetDatabase db;
    RegisterTestTypes(db);
    // The name must equal the key under "components"; without this call the fault would be an
    // unknown component type, not the missing asset.
    db.componentTypes().Register<ProductMachine>("ProductMachine");
    // Load takes paths and texts directly, so no folder is written and the error repeats the path
    // as given here. Objects count from zero, which puts the fifth one at /objects/4.
    const LoadReport report =
        db.Load({{"content/levels/level_03.json", R"({"template": "levels/level_03", "objects": [
        {"name": "Level"}, {"name": "Machines"}, {"name": "Coffee", "parent": "Machines"},
        {"name": "Pancake", "parent": "Machines"},
        {"name": "Honey", "parent": "Machines", "components": {"ProductMachine": {"ProductMachineOptions": "machines/honey"}}}
    ]})"}});
    std::ostringstream out;
    EXPECT_EQ(ReportContentErrors(report, out), ExitCodeForContentErrors);
    EXPECT_EQ(out.str(),
              "content/levels/level_03.json: /objects/4/components/ProductMachine/ProductMachineOptions: "
              "no asset 'machines/honey'\n");
    // The comparison above uses the constant on both sides and would still pass if its value
    // changed; this pins the number a calling process sees.
    EXPECT_EQ(ExitCodeForContentErrors, 2);
}

// Loads the table's two good files on their own, which shows that errors in a broken case do not
// come from them.
TEST(ContentErrors, CleanContentReportsNothing) {
    AssetDatabase db;
    RegisterTestTypes(db);
    const LoadReport report = db.Load({{"good.json", kGoodAssets}, {"coffee.json", kGoodTemplate}});
    std::ostringstream out;
    // Success returns zero and writes nothing at all, not even a summary.
    EXPECT_EQ(ReportContentErrors(report, out), 0);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace engine::assets_test
