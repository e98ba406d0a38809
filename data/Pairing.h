#pragma once
// The readings of the zodiac pairing, composed from the pairing-*.txt sources
// in data/: each animal's character in love, the relations of two branches,
// their five phases and 阴阳, what each couple of animals brings to the other,
// and the grades. Texts are readable UTF-8 here; the generator scrambles them
// when it writes SanFile.dll.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace jx::data {

// The traditional relations between the man's and the woman's branch, named
// as in the relations source: 六合, 三合, 同肖, 六冲, 六害, 相刑, 自刑, 相破, in
// that order; {"无"} when there is none.
std::vector<std::string> PairRelations(int manBranch, int womanBranch);

// The grade of a pair: 上等, 中上等, 中等, 中下等 or 下等; Pairing.cpp says how
// the relations and the five phases weigh.
std::string_view PairGrade(int manBranch, int womanBranch);

struct AnimalTexts {
    std::string name;      // 鼠
    std::string strength;  // what a partner values in this animal
    std::string asMan;
    std::string asWoman;
};

struct RelationTexts {
    std::string name;
    std::string meaning, advice;            // as the first relation a pair names
    std::string meaningAfter, adviceAfter;  // following another one; "—" when it never does
};

// The first phase produces (生) or overcomes (克) the second, or both are alike
// (比和). In the texts {甲} stands for the side of the first phase, {乙} for the
// other: 他 or 她.
struct PhaseTexts {
    std::string first, kind, second;
    std::string verdict, advice;
};

struct YinYangTexts {
    std::string man, woman;  // 阳 or 阴
    std::string verdict, advice;
};

// Two animals together, whoever is the man; first <= second by branch.
struct CoupleTexts {
    int first = 0, second = 0;
    std::string verdict, advice;
};

struct GradeTexts {
    std::string name;  // 上等
    std::string verdict, advice;
};

// The contents of the six sources.
struct PairingTexts {
    std::string_view animals, relations, phases, yinYang, couples, grades;
};

struct PairingSources {
    std::array<AnimalTexts, 12> animals;  // by branch, 鼠 first
    std::vector<RelationTexts> relations;
    std::vector<PhaseTexts> phases;
    std::vector<YinYangTexts> yinYang;
    std::vector<CoupleTexts> couples;
    std::vector<GradeTexts> grades;

    // Throws std::runtime_error naming the source and line when a text is
    // missing, doubled or out of order, so that every pair can be composed.
    static PairingSources Parse(const PairingTexts& texts);
    // Reads pairing-animals.txt, pairing-relations.txt, pairing-phases.txt,
    // pairing-yinyang.txt, pairing-couples.txt and pairing-grades.txt.
    static PairingSources Read(const std::string& folder);

    const RelationTexts& relation(std::string_view name) const;
};

struct PairingReading {
    std::string man, woman, title;       // 鼠, 牛, 鼠男配牛女
    std::array<std::string, 4> content;  // verdict, his side, her side, advice
};

PairingReading ComposePairing(const PairingSources& sources, int manBranch, int womanBranch);

}  // namespace jx::data
