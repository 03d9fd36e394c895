/*
 * Pins the text that composite format strings such as "{0:00}:{1:00}" produce. Most tests are
 * tables handed to one helper, which formats each row and compares the whole string. An item picks
 * an argument by index, may pad it to a width, and may give a spec after the colon; the argument's
 * type decides the default precision and which specs are allowed. Malformed strings must throw and
 * quote the format in the message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/NumberFormat.h"

namespace engine {
namespace {

// One table row. The arguments are written as plain C++ values and convert to FormatArg, so the
// literal's type matters: 0.1f and 0.1 are different cases.
struct Case {
    std::string format;
    std::vector<FormatArg> args;
    std::string expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // The rows share one comparison, so the trace is what tells which format failed.
        SCOPED_TRACE("format \"" + c.format + "\"");
        EXPECT_EQ(c.expected, FormatComposite(c.format, c.args));
    }
}

// With no spec, a value is rounded to its type's significant digits and trailing zeros are
// dropped. The float must not be treated as a double: 0.1f at fifteen digits would read
// 0.100000001490116. Small numbers turn to exponent form between 0.0001 and 0.00001, and negative
// zero loses its sign.
TEST(NumberFormat, GeneralNumbers) {
    ExpectAll({
        {"{0}", {1.5f}, "1.5"},
        {"{0}", {2.0f}, "2"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {0.3f}, "0.3"},
        {"{0}", {123.456f}, "123.456"},
        {"{0}", {-1.5f}, "-1.5"},
        {"{0}", {0.0f}, "0"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {1.0f / 3.0f}, "0.3333333"},  // seven significant digits for float
        {"{0}", {2.675f}, "2.675"},
        {"{0}", {100000.0f}, "100000"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {12345678.0f}, "1.234568E+07"},  // from 10^7 up, exponent form
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {0.00001f}, "1E-05"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},  // fifteen for double
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {std::numeric_limits<double>::denorm_min()}, "4.94065645841247E-324"},
    });
}

// Integers are written in full, without the exponent form. The extremes matter: the magnitude of
// the smallest int64 does not fit in an int64, and the largest uint64 does not fit in a signed
// type. A char prints as a character, not as its code.
TEST(NumberFormat, IntegersStringsAndBools) {
    ExpectAll({
        {"{0}", {42}, "42"},
        {"{0}", {-7}, "-7"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {static_cast<unsigned short>(65535)}, "65535"},
        {"{0}", {1000000}, "1000000"},
        {"{0}", {"abc"}, "abc"},
        {"{0}", {std::string("text")}, "text"},
        {"{0:f2}", {std::string_view("specs are ignored")}, "specs are ignored"},
        {"{0}/{1}", {true, false}, "True/False"},
        {"{0}", {'x'}, "x"},
    });
}

// Rounding half to even would turn 2.5 into 2, so 3 is the telling case. A carry may add a digit,
// as 99.96 becomes 100.0, and a result that rounds to zero has no minus sign. F without a number
// means two decimals.
TEST(NumberFormat, FixedRoundsMidpointsAwayFromZero) {
    ExpectAll({
        {"{0:f0}", {2.5f}, "3"},
        {"{0:f0}", {3.5f}, "4"},
        {"{0:f0}", {-2.5f}, "-3"},
        {"{0:f0}", {0.5f}, "1"},
        {"{0:f0}", {0.49f}, "0"},
        {"{0:f0}", {-0.4f}, "0"},  // no "-0"
        {"{0:f0}", {9.5f}, "10"},
        {"{0:F0}", {1234.5f}, "1235"},
        {"{0:F0}", {7}, "7"},
        {"{0:f1}", {0.25}, "0.3"},
        {"{0:f1}", {0.05f}, "0.1"},  // 0.0500000007…
        {"{0:F1}", {99.96}, "100.0"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F2}", {1.0f}, "1.00"},
        {"{0:F2}", {-1.5f}, "-1.50"},
        {"{0:F2}", {9.999}, "10.00"},
        {"{0:F2}", {123456789.125}, "123456789.13"},
        {"{0:F}", {3}, "3.00"},
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0:F2}", {1e-300}, "0.00"},
        // The exact binary value decides: these lie just below the midpoint.
        {"{0:F2}", {2.675f}, "2.67"},  // 2.67499995…
        {"{0:F2}", {1.005}, "1.00"},   // 1.00499999999999989…
        {"{0:F2}", {9.995f}, "9.99"},  // 9.99499988…
    });
}

// N groups thousands, D pads with zeros without counting the minus sign, so -3 under D2 is -03. G
// counts significant digits: 12345 has more whole digits than G3 allows and goes to exponent form.
// Rounding comes before zeros are dropped, so 9.99999996 under G7 is 10.
TEST(NumberFormat, StandardSpecs) {
    ExpectAll({
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234.5f}, "-1,235"},
        {"{0:n2}", {1234.5}, "1,234.50"},
        {"{0:N0}", {999}, "999"},
        {"{0:D3}", {7}, "007"},
        {"{0:d}", {-12}, "-12"},
        {"{0:D2}", {-3}, "-03"},
        {"{0:G3}", {12345}, "1.23E+04"},
        {"{0:G3}", {0.0012345}, "0.00123"},
        {"{0:G7}", {9.99999996}, "10"},
        {"{0:g}", {0.1f}, "0.1"},
    });
}

// A 0 always writes a digit, while # leaves out one that is not needed, so zero under a lone # is
// empty. A comma between digit places groups thousands, and % multiplies by 100, so 0.25 gives
// 25%. Other characters are copied, and quotes or a backslash make even # a literal.
TEST(NumberFormat, CustomSpecs) {
    ExpectAll({
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {0}, "00"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00}", {7.6f}, "08"},
        {"{0:00}", {7.5f}, "08"},
        {"{0:0}", {7.5f}, "8"},
        {"{0:0}", {0.2}, "0"},
        {"{0:#}", {0}, ""},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2}, "2"},
        {"{0:0.00}", {0.005}, "0.01"},
        {"{0:0.0}", {0.96}, "1.0"},
        {"{0:00.0}", {3.14159}, "03.1"},
        {"{0:#,##0.0}", {1234.56}, "1,234.6"},
        {"{0:#,##0}", {1000}, "1,000"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0,}", {12345}, "12"},  // a comma before the point divides by 1000
        {"{0:0%}", {0.25}, "25%"},
        {"{0:x0x}", {5}, "x5x"},
        {"{0:'#'0}", {5}, "#5"},
        {"{0:\\#0}", {5}, "#5"},
    });
}

// Text outside the braces is copied as it stands, so the digit in <sprite=0> is not taken for an
// index. Midpoints still round up here: 12.5 shows as 13 and 99.5 as 100.
TEST(NumberFormat, GameLabels) {
    ExpectAll({
        {"{0:00}:{1:00}", {2, 5}, "02:05"},
        {"{0:00}:{1:00}", {12, 59}, "12:59"},
        {"{0:f0}/{1:f0}", {12.5f, 40.0f}, "13/40"},
        {"Level {0}", {3}, "Level 3"},
        {"+{0}", {25}, "+25"},
        {"Combo x{0}", {4}, "Combo x4"},
        {"<sprite=0>{0:F0}", {99.5f}, "<sprite=0>100"},
        {"+tip<sprite=0>{0:f0}", {7.4f}, "+tip<sprite=0>7"},
        {"Level{0}", {12}, "Level12"},
    });
}

// Doubled braces stand for one, so {{{0}}} is a literal brace, an item and a literal brace. A
// positive width pads on the left, a negative one on the right, and spaces around the comma are
// allowed. The cup takes three bytes in UTF-8, so counting bytes would add no padding.
TEST(NumberFormat, CompositeStructure) {
    ExpectAll({
        {"{1} {0}", {"a", "b"}, "b a"},
        {"{0}{0}", {7}, "77"},
        {"{{{0}}}", {5}, "{5}"},
        {"{{}}", {}, "{}"},
        {"no items", {}, "no items"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0 , 6:f1}]", {2.25}, "[   2.3]"},
        {"[{0,3}]", {"☕"}, "[  ☕]"},  // width counts characters, not bytes
        {"{0}|{1}|{2}",
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<float>::infinity()},
         "NaN|Infinity|-Infinity"},
    });
}

TEST(NumberFormat, VariadicFormatAndSingleValues) {
    EXPECT_EQ("02:05", Format("{0:00}:{1:00}", 2, 5));
    EXPECT_EQ("Level 3 of 10", Format("Level {0} of {1}", 3, std::string("10")));
    EXPECT_EQ("plain", Format("plain"));
    // FormatValue takes the bare spec, without braces or index; leaving it out gives the general
    // form.
    EXPECT_EQ("3", FormatValue(2.5f, "F0"));
    EXPECT_EQ("1.5", FormatValue(1.5f));
    EXPECT_EQ("05", FormatValue(5, "00"));
}

// No expected text is needed, because each row has to throw.
struct BadCase {
    std::string format;
    std::vector<FormatArg> args;
};

TEST(NumberFormat, BadFormatsThrowNamingTheFormat) {
    // Covers unclosed and stray braces, an index past the arguments, a missing or non-numeric
    // index or width, and unknown specs. Some rows depend on the value or a limit: D refuses a
    // float, and a precision of 100 is too large. Spaces are refused before the index, though they
    // are fine after it.
    const std::vector<BadCase> bad = {
        {"{0", {1}},       {"{0:f0", {1}},   {"}", {}},         {"a}b", {}},       {"{1}", {1}},
        {"{a}", {1}},      {"{}", {1}},      {"{ 0}", {1}},     {"{0,}", {1}},     {"{0:Q}", {1}},
        {"{0:D}", {1.5f}}, {"{0:0;0}", {1}}, {"{0:0E+0}", {1}}, {"{0:'abc}", {1}}, {"{0:f100}", {1.0f}},
        {"{0:a{b}", {1}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE("format \"" + c.format + "\"");
        // Caught by hand because the message is checked too. Reaching the line after the call is
        // itself a failure, and the loop still goes on to the next row.
        try {
            FormatComposite(c.format, c.args);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& error) {
            // The whole format must appear in double quotes, so naming just the faulty item would
            // not pass.
            EXPECT_NE(std::string::npos, std::string(error.what()).find("\"" + c.format + "\""))
                << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
