/*
 * Matches a pupil's answer to a heat problem against the numbers typical mistakes would give, and
 * words the verdict in Russian. One compile-time table, in the order of enum Mistake, holds for
 * each mistake the functions that compute its wrong values and the ones that word it, separately
 * for the calculators and for the heat exchange. MistakeAnswersOf walks the table to collect
 * candidates, Judge weighs the pupil's number against the right answers and those candidates,
 * MistakeWords goes back to the table for the text, and WrongVerdict closes it into a sentence. A
 * candidate carries the row, quantity, slip or body its words need, so the words must be asked for
 * with the task or press that produced it.
 */
#include "core/check/mistake_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/check/answer_check.h"
#include "core/check/exchange_press.h"
#include "core/notebook/stage_words.h"
#include "core/notebook/substance_names.h"
#include "core/number/number_text.h"
#include "core/physics/substances.h"
#include "core/physics/typical_mistakes.h"

namespace kalorin {

namespace {

// «не учтено плавление», «не учтена конденсация», «не учтены плавление и
// парообразование»: the participle agreeing with the changes named.
std::string LeftOut(const ExchangeSolution& solution) {
    // Each kind is kept once over all the bodies, so two bodies that both melt still count as one
    // change and get the singular.
    std::vector<StageKind> kinds;
    for (const HeatPath& path : solution.bodies) {
        for (const Stage& stage : path.stages) {
            const bool change = stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling;
            if (change && std::find(kinds.begin(), kinds.end(), stage.kind) == kinds.end()) kinds.push_back(stage.kind);
        }
    }
    if (kinds.size() > 1) return "не учтены";
    // Only condensation takes the feminine form here; another single change, and an empty list
    // too, gets the neuter one.
    return !kinds.empty() && kinds.front() == StageKind::Condensing ? "не учтена" : "не учтено";
}

using stage_words::Words;
using namespace verdict::shorthand;
using verdict::One;
using verdict::Term;
using verdict::Terms;

// Words of a mistake: a number to its 15 digits; a wording of the
// notebook's; a window's formula.
Term NumberTerm(double value) { return verdict::Number(value, 15); }
// Returns a reference into the wording, so nothing is copied, but the Wording has to outlive the
// use.
const Terms& Of(const Wording& wording) { return wording.terms; }
const Terms& Formula(Quantity unknown) { return FormulaWords(unknown); }

// «t₂ − t₁», «(t₂ − t₁)».
verdict::Group<3> Change() { return {S(Quantity::t2), verdict::Sign(" − "), S(Quantity::t1)}; }
// «Q / (m·c)».
verdict::Group<6> PerMassAndCapacity() {
    return {S(Quantity::Q), verdict::Sign(" / ("), S(Quantity::m), verdict::Sign("·"), S(Quantity::c), verdict::Sign(")")};
}
// A letter with its index as the heat exchange writes it: «θ», «c₁».
Term L(std::string_view letter, std::string_view index = {}) { return verdict::Symbol(letter, index); }
// «Q = c·m·(θ − t)».
verdict::Group<10> BodyHeat() {
    return {L("Q"), verdict::Sign(" = "), L("c"), verdict::Sign("·"),  L("m"),
            verdict::Sign("·("), L("θ"), verdict::Sign(" − "), L("t"), verdict::Sign(")")};
}

// ---------------------------------------------------------------------------
// What the entries work on

// A calculators' task with the calculate button's answer.
struct CalculatorData {
    // Borrowed: the structure lives only for one walk of the catalogue in MistakeAnswersOf.
    const AnswerTask& task;
    FormulaData data;
    // In a task where only the staged answer is right, this is itself the wrong value offered by
    // PhaseChangeLeftOut.
    double answer;
    bool staged;  // the staged answer alone is right, and has its value
};

// What the words of a calculators' mistake say it of.
struct CalculatorWords {
    const AnswerTask& task;
    // Held in the unit of the task's unknown, as ThousandWords prints it with that unit.
    double pupil;
    // Set when the pupil wrote a unit of their own, which moves the blame for a factor of a
    // thousand to the conversion.
    const std::optional<TypedValue>& typed;
};

// The answers an entry finds, under its own mistake.
struct Found {
    std::vector<MistakeAnswer>& out;
    Mistake mistake;
    // An empty value is dropped, so an entry can pass on whatever a typical:: function returns
    // without testing it. Here -1 means that no row, slip or body applies, and the default t₁
    // means nothing unless the entry sets it. The arguments are positional: to give a body, an
    // entry must spell out the ones before it.
    void Add(std::optional<double> value, int row = -1, Quantity given = Quantity::t1, int slip = -1, int body = -1) {
        if (value) out.push_back({mistake, *value, row, given, slip, body});
    }
};

// The members are plain function pointers, which lambdas without captures convert to, and this
// lets the whole catalogue be constexpr. Everything an entry needs must therefore come through its
// parameters. An entry with a finder on one side needs words on the same side, or MistakeWords
// returns empty terms for what it found.
struct Entry {
    Mistake mistake;
    void (*inCalculator)(const CalculatorData&, Found&);      // null: not made in the calculators
    void (*inExchange)(const ExchangePress&, Found&);          // null: not made in the heat exchange
    Terms (*calculatorWords)(const CalculatorWords&, const MistakeAnswer&);
    Terms (*exchangeWords)(const ExchangePress&, const MistakeAnswer&);
};

// ---------------------------------------------------------------------------
// The words the entries share

bool IsTemperature(Quantity q) { return q == Quantity::t1 || q == Quantity::t2; }

// Here `more` means that the pupil's value is too large by the factor. The direction picks the
// cause: in Q = c·m·(t₂ − t₁) a mass of 0.2 kg entered as 200 makes Q a thousand times larger,
// while a Q that is a thousand times smaller is the right one written in kilojoules.
Terms ThousandText(Quantity unknown, bool more) {
    // Both slips give the same number when Q is divided by a product with m: kilojoules make the
    // numerator a thousand times too small, grams make the denominator a thousand times too large.
    // The number can't tell them apart, so the words name both.
    const Terms gramsOrKilojoules = W("похоже, масса взята в граммах или ") + S(Quantity::Q) + W(" — в килоджоулях");
    switch (unknown) {
        case Quantity::Q:
            return One(more ? W("похоже, масса взята в граммах, а её надо перевести в килограммы")
                            : W("похоже, ответ записан в килоджоулях, а его просят в джоулях"));
        case Quantity::m:
            if (more) return One(W("похоже, ответ записан в граммах, а его просят в килограммах"));
            return W("похоже, ") + S(Quantity::Q) + W(" взято в килоджоулях, а его надо перевести в джоули");
        case Quantity::c:
            if (more) {
                return W("ответ в ") + N(1000) +
                       W(" раз больше верного: похоже, граммы или килоджоули переведены не в ту сторону");
            }
            return gramsOrKilojoules + W(", а их надо перевести в килограммы и джоули");
        case Quantity::t1:
        case Quantity::t2:
            // For a temperature the factor sits in the change, not in the answer. With t₁ = 20 and
            // a true change of 50, a change a thousand times smaller gives t₂ = 20.05, not 0.07.
            if (more) {
                return W("изменение температуры вышло в ") + N(1000) +
                       W(" раз больше: похоже, граммы или килоджоули переведены не в ту сторону");
            }
            return gramsOrKilojoules + W(", и изменение температуры вышло в ") + N(1000) + W(" раз меньше");
    }
    // Reached only by a quantity outside the cases above.
    return {};
}

Terms ThousandWords(const CalculatorWords& w, bool more) {
    // A pupil who typed 500 kJ is shown that this equals 500000 J, so the equality printed is the
    // true conversion and leaves the pupil to find the slip.
    if (w.typed) {
        // The pupil's own unit: the factor lies in its conversion.
        return W("похоже, перепутаны единицы: ") + N(w.typed->number) + verdict::Unit(UnitSymbol(w.typed->unit)) +
               verdict::Sign(" = ") + N(w.pupil) + U(w.task.unknown);
    }
    return ThousandText(w.task.unknown, more);
}

// «не учтена теплота плавления и парообразования»: the changes of the
// stages, each once, in their order.
Terms ChangesHeatWords(const std::vector<StageKind>& kinds) {
    // A linear search over this short list keeps the order of first appearance, which a sorted set
    // would lose; melting followed by vaporisation must be named in that order.
    std::vector<StageKind> named;
    for (const StageKind kind : kinds) {
        if (std::find(named.begin(), named.end(), kind) == named.end()) named.push_back(kind);
    }
    std::string names;
    for (std::size_t i = 0; i < named.size(); ++i) {
        names += std::string(i > 0 ? " и " : "") + std::string(stage_words::ChangeGenitive(named[i]));
    }
    return One(W("похоже, не учтена теплота " + names));
}

// Repeats are kept here. ChangesHeatWords removes them, which lets the heat exchange join the
// lists of several bodies first.
std::vector<StageKind> ChangesOf(const std::vector<Stage>& stages) {
    std::vector<StageKind> kinds;
    for (const Stage& stage : stages) {
        if (stage_words::IsChange(stage.kind)) kinds.push_back(stage.kind);
    }
    return kinds;
}

// Valid only for an answer that AddSlips produced. The default slip of -1 would turn into a huge
// index in the cast.
const StagedSlip& SlipOf(const CalculatorWords& w, const MistakeAnswer& m) {
    return w.task.slips[static_cast<std::size_t>(m.slip)];
}

// The slips of the staged answer of one kind.
void AddSlips(const CalculatorData& c, Found& found, StagedSlip::Kind kind) {
    // Slips are departures from the staged answer, so they explain nothing where that answer isn't
    // the right one.
    if (!c.staged) return;
    for (std::size_t i = 0; i < c.task.slips.size(); ++i) {
        // The index travels with the value so that SlipOf can find the same slip again when the
        // words are made.
        if (c.task.slips[i].kind == kind) found.Add(c.task.slips[i].value, -1, Quantity::t1, static_cast<int>(i));
    }
}

Terms BodyName(const ExchangePress& press, int body) {
    const ExchangeTask& task = press.task;
    // `body` is an index into the task's arrays, while the number shown to the pupil comes from
    // `numbers`; the two must not be mixed.
    return W("тело ") + N(task.numbers[static_cast<std::size_t>(body)]) +
           W(" (" + ExchangeBodyName(task, static_cast<std::size_t>(body)) + ")");
}

// The efficiency belongs to the source too, but is left out: EfficiencyWhole, which uses this
// test, needs η to be given.
bool IsSourceUnknown(ExchangeUnknown unknown) {
    return unknown == ExchangeUnknown::FuelMass || unknown == ExchangeUnknown::HeaterTime ||
           unknown == ExchangeUnknown::HeaterPower;
}

// The heat exchange solved again with the values typed in a unit taken as
// they are written: the masses in grams, the time in minutes or hours.
void AddAsWritten(const ExchangePress& press, Found& found, bool masses) {
    // A copy, so the press keeps its converted values. Only the fields typed in the unit concerned
    // are put back: 200 g, held as 0.2, becomes 200 again, and the rest of the task stays correct.
    Exchange raw = press.task.exchange;
    bool any = false;
    for (const GivenValue& given : press.task.given) {
        // A value typed without a unit had nothing to convert, so it can't show this mistake.
        if (!given.unit) continue;
        if (masses && *given.unit == TypedUnit::Gram) {
            any = true;
            if (given.symbol == "mт") raw.source.fuelMass = given.written;
            for (std::size_t i = 0; i < raw.bodies.size(); ++i) {
                // `numbers` counts from one and the symbol is built from a zero-based body, hence
                // the minus one. The match is on the printed symbol, because a given value doesn't
                // say which body it belongs to in any other way used here.
                if (given.symbol == ExchangeSymbol({ExchangeUnknown::BodyMass, press.task.numbers[i] - 1})) {
                    raw.bodies[i].mass = given.written;
                }
            }
        }
        if (!masses && given.symbol == "τ" && KindOf(*given.unit) == UnitKind::Time) {
            any = true;
            raw.source.time = given.written;
        }
    }
    // With nothing put back, solving again would only repeat the right answer.
    if (any) found.Add(typical::SolvedValue(raw));
}

// ---------------------------------------------------------------------------
// The catalogue

constexpr std::array kCatalogue = {
    Entry{Mistake::GivenTemperatureCopied,
          [](const CalculatorData& c, Found& f) {
              // The quantity recorded is the temperature that was given, the opposite of the
              // unknown one; the words read it to say which number was copied.
              f.Add(typical::GivenTemperature(c.task.unknown, c.data), -1,
                    c.task.unknown == Quantity::t1 ? Quantity::t2 : Quantity::t1);
          },
          nullptr,
          [](const CalculatorWords& w, const MistakeAnswer& m) {
              // Picks the value back from the task by the recorded quantity, so the number printed
              // is the given one and not the pupil's rounding of it.
              const double value = m.given == Quantity::t1 ? w.task.t1 : w.task.t2;
              return W("похоже, взята ") + S(m.given) + verdict::Sign(" = ") + N(value) + U(m.given) + W(", а не найдена ") +
                     S(w.task.unknown);
          },
          nullptr},
    Entry{Mistake::SwappedTemperatures,
          [](const CalculatorData& c, Found& f) { f.Add(typical::SwappedTemperatures(c.task.unknown, c.data)); }, nullptr,
          [](const CalculatorWords&, const MistakeAnswer&) {
              return W("похоже, перепутаны ") + S(Quantity::t1) + W(" и ") + S(Quantity::t2) +
                     W(": изменение температуры — это ") + Change() + W(", конечная минус начальная");
          },
          nullptr},
    Entry{Mistake::FinalTemperatureAlone,
          [](const CalculatorData& c, Found& f) { f.Add(typical::FinalTemperatureAlone(c.task.unknown, c.data)); },
          nullptr,
          [](const CalculatorWords&, const MistakeAnswer&) {
              return W("похоже, вместо изменения температуры ") + Change() + W(" взята одна ") + S(Quantity::t2);
          },
          nullptr},
    Entry{Mistake::InitialTemperatureAlone,
          [](const CalculatorData& c, Found& f) { f.Add(typical::InitialTemperatureAlone(c.task.unknown, c.data)); },
          nullptr,
          [](const CalculatorWords&, const MistakeAnswer&) {
              return W("похоже, вместо изменения температуры ") + Change() + W(" взята одна ") + S(Quantity::t1);
          },
          nullptr},
    Entry{Mistake::ChangeAsTemperature,
          [](const CalculatorData& c, Found& f) { f.Add(typical::ChangeAsTemperature(c.task.unknown, c.data)); }, nullptr,
          [](const CalculatorWords& w, const MistakeAnswer&) {
              return W("похоже, в ответе изменение температуры ") + PerMassAndCapacity() + W(", а не сама ") +
                     S(w.task.unknown);
          },
          nullptr},
    Entry{Mistake::SumOfTemperatures,
          [](const CalculatorData& c, Found& f) { f.Add(typical::SumOfTemperatures(c.task.unknown, c.data)); }, nullptr,
          // In the t₁ window the answer with its sign turned; in the others
          // the same number as a minus lost from a negative t₁.
          [](const CalculatorWords& w, const MistakeAnswer&) -> Terms {
              switch (w.task.unknown) {
                  // The right formula here is t₁ = t₂ − Q / (m·c). With t₂ = 60 and a change of 40
                  // it gives 20, and the subtraction turned round gives −20.
                  case Quantity::t1:
                      return W("похоже, вычитание сделано наоборот: ") + S(Quantity::t1) + verdict::Sign(" = ") +
                             S(Quantity::t2) + verdict::Sign(" − ") + PerMassAndCapacity() + W(", а не ") +
                             PerMassAndCapacity() + verdict::Sign(" − ") + S(Quantity::t2);
                  case Quantity::t2:
                      return W("похоже, ") + S(Quantity::t1) + W(" вычтена, а её надо прибавить: ") +
                             Formula(Quantity::t2);
                  default: break;
              }
              const Terms difference = W("изменение температуры — это разность ") + Change();
              // With t₁ = −10 and t₂ = 40 the right change is 50. Losing the minus gives 40 − 10 =
              // 30, and adding the temperatures gives 40 + (−10) = 30 as well, so for a negative
              // t₁ the words have to offer both causes.
              if (w.task.t1 < 0) {
                  return W("похоже, потерян знак минус у ") + S(Quantity::t1) + verdict::Sign(" = ") + N(w.task.t1) +
                         U(Quantity::t1) + W(" или температуры сложены, а ") + difference;
              }
              return W("похоже, температуры сложены, а ") + difference;
          },
          nullptr},
    Entry{Mistake::ThousandTimesMore,
          [](const CalculatorData& c, Found& f) {
              // The two sources exclude each other: AddSlips adds nothing unless the task is
              // staged, and in a staged task the formula's own answer is wrong, so a thousand
              // times that value would explain nothing.
              if (!c.staged) f.Add(typical::ThousandTimes(c.task.unknown, c.data, c.answer, true));
              AddSlips(c, f, StagedSlip::Kind::ThousandTimesMore);
          },
          [](const ExchangePress& p, Found& f) {
              const ExchangeUnknown u = p.task.exchange.unknown;
              // Among the exchange's unknowns only the masses are offered this mistake, which is
              // why the words below can be fixed to the text for m. The data passed is blank, and
              // the solved value is the only number handed over.
              if (u == ExchangeUnknown::BodyMass || u == ExchangeUnknown::FuelMass) {
                  f.Add(typical::ThousandTimes(Quantity::m, {}, p.solution.value, true));
              }
          },
          [](const CalculatorWords& w, const MistakeAnswer&) { return ThousandWords(w, true); },
          [](const ExchangePress&, const MistakeAnswer&) { return ThousandText(Quantity::m, true); }},
    Entry{Mistake::ThousandTimesLess,
          [](const CalculatorData& c, Found& f) {
              if (!c.staged) f.Add(typical::ThousandTimes(c.task.unknown, c.data, c.answer, false));
              AddSlips(c, f, StagedSlip::Kind::ThousandTimesLess);
          },
          nullptr, [](const CalculatorWords& w, const MistakeAnswer&) { return ThousandWords(w, false); }, nullptr},
    Entry{Mistake::PhaseChangeLeftOut,
          [](const CalculatorData& c, Found& f) {
              // Tests the expectation itself and not c.staged, which also demands a finite staged
              // value. The formula's answer is thus still recognised when the stages give only a
              // bound, a case the words below treat separately.
              if (c.task.staged && c.task.staged->expected == StagedAnswer::Expected::StagedOnly) f.Add(c.answer);
          },
          [](const ExchangePress& p, Found& f) {
              // Without a change of state the plain formula gives the right temperature, so there
              // would be no mistake to find.
              if (p.task.exchange.unknown == ExchangeUnknown::FinalTemperature && p.solution.regime != Regime::NoChange) {
                  f.Add(typical::PlainFormulaTemperature(p.task.exchange, p.solution));
              }
          },
          [](const CalculatorWords& w, const MistakeAnswer&) {
              // Both finders of this mistake have their own condition; the calculators' one
              // requires task.staged, which is what allows the dereference here.
              const StagedAnswer& staged = *w.task.staged;
              // With a bound there is no exact staged number to ask for, so the words state the
              // limit; otherwise they say what the answer needs to take into account.
              if (staged.bound) {
                  return W("похоже, не учтено, что ") + Of(staged.whatHappens) + W(": так считает формула ") +
                         Formula(w.task.unknown) + W(", а по таблицам учебника ") + Of(staged.bound->statement);
              }
              return W("похоже, не учтено, что ") + Of(staged.whatHappens) + W(": нужен ответ " + staged.takesIntoAccount);
          },
          [](const ExchangePress& p, const MistakeAnswer&) {
              Terms sum = L("c", "1") + L("m", "1") + L("t", "1") + verdict::Sign(" + ") + L("c", "2") + L("m", "2") + L("t", "2");
              Terms mass = L("c", "1") + L("m", "1") + verdict::Sign(" + ") + L("c", "2") + L("m", "2");
              return W("похоже, " + std::string(LeftOut(p.solution)) + " " + ExchangeChangesNamed(p.solution) + ": формула ") +
                     L("θ") + verdict::Sign(" = (") + std::move(sum) + verdict::Sign(")/(") + std::move(mass) +
                     verdict::Sign(")") + W(" годится, только пока ни одно тело не меняет агрегатного состояния");
          }},
    Entry{Mistake::ChangeLeftOut,
          [](const CalculatorData& c, Found& f) { AddSlips(c, f, StagedSlip::Kind::ChangeLeftOut); },
          [](const ExchangePress& p, Found& f) { f.Add(typical::ChangesLeftOut(p.task.exchange, p.solution)); },
          [](const CalculatorWords& w, const MistakeAnswer& m) { return ChangesHeatWords(ChangesOf(SlipOf(w, m).stages)); },
          [](const ExchangePress& p, const MistakeAnswer&) {
              // Gathers the changes of all the bodies in body order. Two bodies with the same
              // change leave a repeat, which ChangesHeatWords drops.
              std::vector<StageKind> kinds;
              for (const HeatPath& path : p.solution.bodies) {
                  for (const StageKind kind : ChangesOf(path.stages)) kinds.push_back(kind);
              }
              return ChangesHeatWords(kinds);
          }},
    Entry{Mistake::StageLeftOut,
          [](const CalculatorData& c, Found& f) { AddSlips(c, f, StagedSlip::Kind::StageLeftOut); },
          [](const ExchangePress& p, Found& f) {
              // Any of the bodies may be the one whose last stage was forgotten, so each gives its
              // own candidate.
              for (std::size_t i = 0; i < p.solution.bodies.size(); ++i) {
                  f.Add(typical::LastStageLeftOut(p.task.exchange, p.solution, i), -1, Quantity::t1, -1,
                        static_cast<int>(i));
              }
          },
          [](const CalculatorWords& w, const MistakeAnswer& m) {
              // Takes the first stage of the slip as the one forgotten, so a StageLeftOut slip
              // must carry at least one stage, and that stage is read as either heating or
              // cooling.
              const Stage& stage = SlipOf(w, m).stages.front();
              return W("похоже, не учтено ") + (stage.kind == StageKind::Heating ? W("нагревание ") : W("охлаждение ")) +
                     W(Words(*w.task.row).Short(stage.state)) + W(" от ") + NumberTerm(stage.from) + W(" до ") + NumberTerm(stage.to) + verdict::Unit("°С");
          },
          [](const ExchangePress&, const MistakeAnswer&) {
              return W("похоже, вода из растаявшего льда не нагрета от ") + N(0) + verdict::Unit("°С") + W(" до ") + L("θ");
          }},
    Entry{Mistake::OtherStateCapacity,
          [](const CalculatorData& c, Found& f) { AddSlips(c, f, StagedSlip::Kind::OtherStateCapacity); }, nullptr,
          [](const CalculatorWords& w, const MistakeAnswer& m) {
              // The stage supplies only the state and table value of the capacity that was used;
              // the interval printed is the whole way from t₁ to t₂, because the mistake is using
              // that one capacity over all of it.
              const Stage& stage = SlipOf(w, m).stages.front();
              return W("похоже, на всём промежутке от ") + NumberTerm(w.task.t1) + W(" до ") + NumberTerm(w.task.t2) +
                     verdict::Unit("°С") + W(" взята удельная теплоёмкость ") + W(Words(*w.task.row).Genitive(stage.state)) +
                     W(", ") + NumberTerm(stage.tableValue);
          },
          nullptr},
    Entry{Mistake::PhaseChangeCounted,
          [](const CalculatorData& c, Found& f) {
              // The mirror of PhaseChangeLeftOut: here the formula is right, and the staged value
              // is the wrong one.
              if (c.task.staged && c.task.staged->expected == StagedAnswer::Expected::FormulaOnly) {
                  f.Add(c.task.staged->value);
              }
          },
          nullptr,
          [](const CalculatorWords& w, const MistakeAnswer&) {
              return One(W("похоже, ответ дан " + w.task.staged->takesIntoAccount + ", а в этой задаче так считать не нужно"));
          },
          nullptr},
    // The answer beyond the bound the stages give: no value of its own.
    Entry{Mistake::BeyondBound, nullptr, nullptr,
          [](const CalculatorWords& w, const MistakeAnswer&) {
              // With no finder on either side, MistakeAnswersOf never yields this mistake; a
              // caller has to name it. Impossible answers are dealt with first, since a
              // temperature below absolute zero or a mass of zero deserves a plainer reason than
              // the bound.
              const Quantity u = w.task.unknown;
              if (IsTemperature(u) && w.pupil < kAbsoluteZero) return BelowAbsoluteZero();
              if (u == Quantity::m && w.pupil <= 0) return One(W("масса не может быть нулевой или отрицательной"));
              // Past the two checks above, the task must have a staged answer with a bound.
              const StagedAnswer::Bound& bound = *w.task.staged->bound;
              return W("по таблицам учебника ") + Of(bound.statement) +
                     W(" (точнее посчитать нельзя: " + bound.why + ")");
          },
          nullptr},
    Entry{Mistake::OtherRow,
          [](const CalculatorData& c, Found& f) {
              const std::optional<int> row = c.task.row;
              // Without a known row of the table there is no own row to leave out and none for the
              // words to contrast with.
              if (!row || *row < 0 || *row >= static_cast<int>(Substances.size())) return;
              const auto values = typical::OtherCapacities(c.task.unknown, c.data);
              for (int r = 0; r < static_cast<int>(values.size()); ++r) {
                  // The task's own row would give back the right answer. A different substance
                  // with the same capacity would too, and Judge discards that one.
                  if (r != *row) f.Add(values[static_cast<std::size_t>(r)], r);
              }
          },
          nullptr,
          [](const CalculatorWords& w, const MistakeAnswer& m) {
              return W("похоже, взята удельная теплоёмкость ") + verdict::TableWords(NameOf(m.row).genitive) + W(", ") +
                     N(Substances[static_cast<std::size_t>(m.row)].HeatCapacity) + W(", а не ") +
                     verdict::TableWords(NameOf(*w.task.row).genitive) + W(", ") + N(w.task.c);
          },
          nullptr},
    Entry{Mistake::OperationsSwapped,
          [](const CalculatorData& c, Found& f) {
              // One unknown can have several ways of swapping the operations; each value found
              // becomes a candidate under the same mistake.
              for (const std::optional<double>& value : typical::OperationsSwapped(c.task.unknown, c.data)) f.Add(value);
          },
          nullptr,
          [](const CalculatorWords& w, const MistakeAnswer&) {
              const Quantity u = w.task.unknown;
              Terms out = W("похоже, перепутаны умножение и деление: в ") + Formula(u);
              // Q is the one unknown found by multiplication alone; the others divide Q by a
              // product, and the rest of the function names its two factors.
              if (u == Quantity::Q) return std::move(out) + W(" все три множителя перемножаются");
              out += W(" ") + S(Quantity::Q) + W(" делится на произведение ");
              if (u == Quantity::t1 || u == Quantity::t2) return std::move(out) + S(Quantity::m) + W(" и ") + S(Quantity::c);
              // Of m and c, the one that isn't sought stays in the divisor beside the change: for
              // m it is c·(t₂ − t₁), for c it is m·(t₂ − t₁).
              return std::move(out) + S(u == Quantity::m ? Quantity::c : Quantity::m) + W(" и ") + verdict::Sign("(") + Change() + verdict::Sign(")");
          },
          nullptr},
    Entry{Mistake::AnswerSign,
          [](const CalculatorData& c, Found& f) { f.Add(c.staged ? -c.task.staged->value : -c.answer); }, nullptr,
          [](const CalculatorWords& w, const MistakeAnswer&) {
              // The pupil's sign alone decides: the right answer has the opposite one, so a
              // negative entry has a minus too many and a positive one has lost it.
              return One(w.pupil < 0 ? W("похоже, в ответе лишний знак минус") : W("похоже, в ответе потерян знак минус"));
          },
          nullptr},
    Entry{Mistake::GivenSign,
          [](const CalculatorData& c, Found& f) {
              for (const Quantity t : {Quantity::t1, Quantity::t2}) {
                  // The temperature whose minus was dropped is recorded, so the words can quote it
                  // with its sign.
                  f.Add(typical::GivenSignLost(c.task.unknown, c.data, t), -1, t);
              }
          },
          nullptr,
          [](const CalculatorWords& w, const MistakeAnswer& m) {
              const double value = m.given == Quantity::t1 ? w.task.t1 : w.task.t2;
              return W("похоже, потерян знак минус у ") + S(m.given) + verdict::Sign(" = ") + N(value) + U(m.given);
          },
          nullptr},
    Entry{Mistake::ChangeTakenWhole, nullptr,
          [](const ExchangePress& p, Found& f) {
              // Only a change that stops in part can be wrongly taken as complete; the true θ then
              // stays at the temperature of the transition.
              if (p.task.exchange.unknown == ExchangeUnknown::FinalTemperature && p.solution.regime == Regime::InPart) {
                  f.Add(typical::WholeChangeTemperature(p.task.exchange, p.solution));
              }
          },
          nullptr,
          [](const ExchangePress& p, const MistakeAnswer&) {
              return W("похоже, считалось, что " + ExchangeWholeChangeWords(p.task, p.solution) +
                       ", а теплоты на это не хватает: ") +
                     L("θ") + W(" остаётся при температуре перехода");
          }},
    Entry{Mistake::BodyLeftOut, nullptr,
          [](const ExchangePress& p, Found& f) {
              for (std::size_t j = 0; j < p.task.exchange.bodies.size(); ++j) {
                  // The index is that of the body missing from the balance, which BodyName later
                  // turns into its number and name.
                  f.Add(typical::BodyLeftOut(p.task.exchange, j), -1, Quantity::t1, -1, static_cast<int>(j));
              }
          },
          nullptr,
          [](const ExchangePress& p, const MistakeAnswer& m) { return W("похоже, в балансе пропущено ") + BodyName(p, m.body); }},
    Entry{Mistake::MassAverage, nullptr,
          [](const ExchangePress& p, Found& f) { f.Add(typical::MassAverage(p.task.exchange)); }, nullptr,
          [](const ExchangePress& p, const MistakeAnswer&) {
              // Averaging 1 kg at 20 and 3 kg at 60 by mass gives (20 + 180) / 4 = 50 whatever the
              // substances. If nothing changes state, the differing capacities explain the error;
              // if something does, the heat of the transition is missing too, and the words add
              // it.
              const std::string changes = ExchangeChangesNamed(p.solution);
              const Terms product = L("c") + verdict::Sign("·") + L("m");
              if (!changes.empty()) {
                  return W("похоже, температуры усреднены по массам, а так не учесть " + changes + ": в баланс входят ") +
                         product + verdict::Sign("·(") + L("θ") + verdict::Sign(" − ") + L("t") + verdict::Sign(")") +
                         W(" и теплота перехода ") + L("λ") + verdict::Sign("·") + L("m") + W(" или ") + L("L") +
                         verdict::Sign("·") + L("m");
              }
              return W("похоже, температуры усреднены по массам, а у тел разные удельные теплоёмкости: в формулу "
                       "входят произведения ") +
                     product;
          }},
    Entry{Mistake::EfficiencyInverted, nullptr,
          [](const ExchangePress& p, Found& f) {
              f.Add(typical::EfficiencyInverted(p.task.exchange, p.solution.value));
          },
          nullptr,
          [](const ExchangePress& p, const MistakeAnswer&) {
              // When the efficiency is sought, the fraction itself was turned over: 0.5 comes out
              // as 2. For the other unknowns η was given and applied the wrong way round.
              if (p.task.exchange.unknown == ExchangeUnknown::Efficiency) {
                  return One(W("похоже, поделено наоборот: КПД — это полезная теплота, делённая на затраченную"));
              }
              return W("похоже, КПД применён наоборот: телам идёт ") + L("η") + verdict::Sign("·") + L("Q") +
                     W(" источника, а не ") + L("Q") + verdict::Sign("/") + L("η");
          }},
    Entry{Mistake::EfficiencyWhole, nullptr,
          [](const ExchangePress& p, Found& f) {
              const Exchange& x = p.task.exchange;
              // The source must give the useful heat divided by η, so using 25 for 0.25 makes its
              // mass, time or power a hundred times too small. A source with η = 1 isn't offered
              // this mistake.
              if (IsSourceUnknown(x.unknown) && x.source.efficiency < 1) f.Add(typical::EfficiencyWhole(p.solution.value));
          },
          nullptr,
          [](const ExchangePress& p, const MistakeAnswer&) {
              // The press's own η: «25 % — это 0,25, а не 25».
              const double eta = p.task.exchange.source.efficiency;
              // Fifteen digits hide the binary error of the product: 0.29 * 100 is slightly below
              // 29 as a double, but still prints as 29.
              return W("похоже, КПД взят целым числом: ") + NumberTerm(eta * 100) + verdict::Unit("%") + W(" — это ") +
                     NumberTerm(eta) + W(", а не ") + NumberTerm(eta * 100);
          }},
    Entry{Mistake::EfficiencyLeftOut, nullptr,
          [](const ExchangePress& p, Found& f) { f.Add(typical::EfficiencyLeftOut(p.task.exchange)); }, nullptr,
          [](const ExchangePress&, const MistakeAnswer&) {
              return W("похоже, не учтён КПД: телам идёт лишь доля ") + L("η") + W(" теплоты источника, а не вся она");
          }},
    Entry{Mistake::GramsNotConverted, nullptr, [](const ExchangePress& p, Found& f) { AddAsWritten(p, f, true); },
          nullptr,
          [](const ExchangePress&, const MistakeAnswer&) { return One(W("похоже, граммы не переведены в килограммы")); }},
    Entry{Mistake::MinutesNotConverted, nullptr, [](const ExchangePress& p, Found& f) { AddAsWritten(p, f, false); },
          nullptr,
          [](const ExchangePress&, const MistakeAnswer&) {
              return W("похоже, время не переведено в секунды: в формулу ") + L("Q") + verdict::Sign(" = ") + L("P") +
                     verdict::Sign("·") + L("τ") + W(" входит ") + L("τ") + W(" в секундах");
          }},
    Entry{Mistake::FuelPower, nullptr,
          [](const ExchangePress& p, Found& f) {
              const Exchange& x = p.task.exchange;
              // The fuel mass and the efficiency both have the heat of combustion in the divisor,
              // so 10⁶ in place of 10⁷ makes either one ten times too large. A heater has no such
              // factor.
              if (x.source.kind == SourceKind::Fuel &&
                  (x.unknown == ExchangeUnknown::FuelMass || x.unknown == ExchangeUnknown::Efficiency)) {
                  f.Add(typical::FuelPowerOfTen(p.solution.value));
              }
          },
          nullptr,
          [](const ExchangePress&, const MistakeAnswer&) {
              return W("похоже, удельная теплота сгорания взята с ") + verdict::Digits("10⁶") + W(" вместо ") +
                     verdict::Digits("10⁷") + W(" (в таблице ") + L("q") + W(" дана в ") + verdict::Digits("10⁷") +
                     verdict::Unit("Дж/кг") + W(")");
          }},
    Entry{Mistake::SignFlipped, nullptr,
          [](const ExchangePress& p, Found& f) {
              // The sign may be wrong for one body only, so each is tried in turn, and its index
              // lets the words name it.
              for (std::size_t j = 0; j < p.task.exchange.bodies.size(); ++j) {
                  f.Add(typical::SignFlipped(p.task.exchange, p.solution, j), -1, Quantity::t1, -1, static_cast<int>(j));
              }
          },
          nullptr,
          [](const ExchangePress& p, const MistakeAnswer& m) {
              return W("похоже, у теплоты тела ") + N(p.task.numbers[static_cast<std::size_t>(m.body)]) +
                     W(" перепутан знак: ") + BodyHeat() + W(" — конечная температура минус начальная, для каждого тела");
          }},
};

// The entry of a mistake stands at its place in the enumeration.
constexpr bool InItsPlace() {
    // EntryOf uses the enumerator as an index, so an entry out of place would explain one mistake
    // with the words of another. The order has a second effect: of two mistakes giving equal
    // values, Judge keeps the earlier.
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (static_cast<std::size_t>(kCatalogue[i].mistake) != i) return false;
    }
    return true;
}
static_assert(InItsPlace(), "the catalogue lists the mistakes in the order of enum Mistake");

const Entry& EntryOf(Mistake mistake) { return kCatalogue[static_cast<std::size_t>(mistake)]; }

// Whether `pupil` is a whole number of units of the `digits`-th significant
// figure of `reference` and lies within half a unit of it: `reference`
// rounded, half up or half down.
bool Rounded(double pupil, double reference, int digits) {
    // The unit of the last figure kept: for 4567 and two digits the exponent is 3 − 2 + 1 = 2, so
    // the unit is 100. The reference must be finite and not zero, because its logarithm is taken.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(reference))) - digits + 1);
    const double units = pupil / unit;
    // Against 4567 to two figures, 4600 is 46 units, 0.33 away, and passes; 4500 is 0.67 away and
    // fails. A reference of 4550 accepts both 4500 and 4600. The small allowances absorb the noise
    // of dividing by a power of ten that may not be exact in binary.
    return std::fabs(units - reference / unit) <= 0.5 + 1e-9 && std::fabs(units - std::round(units)) <= 1e-6;
}

}  // namespace

bool WithinOnePercent(double pupil, double reference) {
    if (!std::isfinite(pupil) || !std::isfinite(reference)) return false;
    // One percent of zero is zero, so a zero reference gets a tiny absolute allowance instead.
    if (reference == 0) return std::fabs(pupil) < 1e-9;
    return std::fabs(pupil - reference) <= 0.01 * std::fabs(reference);
}

// Gives the allowed error of a temperature in degrees: the largest of one percent of the change,
// half a degree, and half a unit of the answer's third significant figure. For a change of 80 and
// an answer of 95 these are 0.8, 0.5 and 0.05, so the band is 0.8; for an answer of 1234 the last
// part alone is 5.
double DegreesBand(double change, double answer) {
    change = std::fabs(change);
    // Without a finite change neither other part is considered, and the half degree stands alone.
    if (!std::isfinite(change)) return 0.5;
    // A zero answer has no leading figure and no logarithm, so rounding adds nothing to its band.
    const double rounding = answer != 0 && std::isfinite(answer)
                                ? 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(answer))) - 2)
                                : 0;
    return std::max({0.01 * change, 0.5, rounding});
}

// Accepts a reference of 4.567 written as 4.6 or 4.57, but not as 5. The 5 % limit loses nothing:
// 105 rounded to two figures as 100 or 110 is off by about 4.8 %. A zero reference is refused
// before Rounded takes its logarithm.
bool Tolerance::Rounds(double pupil, double reference) {
    // Two figures are at most 5 % off: the cheap test first.
    if (!std::isfinite(pupil) || !std::isfinite(reference) || reference == 0 ||
        !(std::fabs(pupil - reference) <= 0.05 * std::fabs(reference))) {
        return false;
    }
    return Rounded(pupil, reference, 2) || Rounded(pupil, reference, 3);
}

// Sets at most one of `right`, an index into `rights`, and `mistake`; with neither set the answer
// is wrong for no known reason. The order of `mistakes` matters when values tie.
Judgement Judge(double pupil, std::span<const double> rights, const std::vector<MistakeAnswer>& mistakes,
                const Tolerance& tolerance) {
    Judgement out;
    // A right answer itself, or as rounded to two or three figures.
    for (std::size_t i = 0; i < rights.size(); ++i) {
        // This pass returns before any mistake is looked at, so a correctly rounded answer stays
        // right even if some mistake's value lies closer to it.
        if (pupil == rights[i] || Tolerance::Rounds(pupil, rights[i])) {
            out.right = i;
            return out;
        }
    }
    double rightDistance = 0;
    for (std::size_t i = 0; i < rights.size(); ++i) {
        // Looser closeness is only provisional: the nearest right answer found here can still lose
        // to a nearer mistake.
        if (!tolerance.Near(pupil, rights[i])) continue;
        const double distance = std::fabs(pupil - rights[i]);
        if (!out.right || distance < rightDistance) {
            out.right = i;
            rightDistance = distance;
        }
    }
    // Some mistakes do no harm with certain numbers: with t₁ = 0, taking t₂ alone for t₂ − t₁
    // gives the right heat. A value within 0.05 % of a right answer is therefore not held against
    // the pupil.
    const auto givesARightAnswer = [&rights](double value) {
        for (const double right : rights) {
            if (std::fabs(value - right) <= 5e-4 * std::fabs(right) || value == right) return true;
        }
        return false;
    };
    // Points into `mistakes`, and the element is copied into the result before returning.
    const MistakeAnswer* nearest = nullptr;
    double mistakeDistance = 0;
    for (const MistakeAnswer& mistake : mistakes) {
        if (!tolerance.Matches(pupil, mistake.value) || givesARightAnswer(mistake.value)) continue;
        const double distance = std::fabs(pupil - mistake.value);
        // The strict comparison keeps the first of equally near mistakes, which for lists from
        // MistakeAnswersOf means the one earlier in the catalogue.
        if (!nearest || distance < mistakeDistance) {
            nearest = &mistake;
            mistakeDistance = distance;
        }
    }
    // A right answer as near as the nearest mistake is still right.
    if (out.right && nearest && mistakeDistance < rightDistance) out.right.reset();
    // With a right answer of 100, a mistake of 101 and a tolerance that admits both, 100.8 is
    // called the mistake (0.2 away against 0.8), while 100.5 is equally far from both and stays
    // right.
    if (!out.right && nearest) out.mistake = *nearest;
    return out;
}

std::vector<MistakeAnswer> MistakeAnswersOf(const AnswerTask& task, double answer) {
    // A staged answer that isn't finite can't serve as the right value, so such a task counts as
    // unstaged for the entries that read this flag.
    const bool staged = task.staged && std::isfinite(task.staged->value) &&
                        task.staged->expected == StagedAnswer::Expected::StagedOnly;
    // The inner braces fill FormulaData by position, so their order must follow its fields.
    const CalculatorData data{task, {task.Q, task.m, task.t1, task.t2, static_cast<double>(task.c)}, answer, staged};
    std::vector<MistakeAnswer> out;
    // Only spares reallocations; a longer list still fits.
    out.reserve(48);
    for (const Entry& entry : kCatalogue) {
        if (!entry.inCalculator) continue;
        // Stamps the entry's mistake on whatever its finder adds, so finders never name their own
        // mistake.
        Found found{out, entry.mistake};
        entry.inCalculator(data, found);
    }
    return out;
}

std::vector<MistakeAnswer> MistakeAnswersOf(const ExchangePress& press) {
    std::vector<MistakeAnswer> out;
    // Without readable input and a balance that was reached there is no solved value to derive
    // mistakes from, and the list stays empty.
    if (!press.read || press.solution.outcome != Balance::Balanced) return out;
    for (const Entry& entry : kCatalogue) {
        if (!entry.inExchange) continue;
        Found found{out, entry.mistake};
        entry.inExchange(press, found);
    }
    return out;
}

// Pass the same task that gave the mistake, since its row and slip are looked up there again. A
// mistake with no words for the calculators gives empty terms.
verdict::Terms MistakeWords(const AnswerTask& task, const MistakeAnswer& mistake, double pupil,
                        const std::optional<TypedValue>& typed) {
    const Entry& entry = EntryOf(mistake.mistake);
    return entry.calculatorWords ? entry.calculatorWords({task, pupil, typed}, mistake) : Terms{};
}

// The counterpart for the heat exchange: the body index in the mistake refers to this press's
// bodies, and a mistake made only in the calculators gives empty terms.
verdict::Terms MistakeWords(const ExchangePress& press, const MistakeAnswer& mistake) {
    const Entry& entry = EntryOf(mistake.mistake);
    return entry.exchangeWords ? entry.exchangeWords(press, mistake) : Terms{};
}

const verdict::Terms& FormulaWords(Quantity unknown) {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and can be held by callers.
    static const std::array<Terms, 5> kFormulas = [] {
        std::array<Terms, 5> formulas;
        for (const Quantity q : {Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2, Quantity::c}) {
            // The enumerator is the index, so the five quantities must have the values 0 to 4.
            formulas[static_cast<std::size_t>(q)] = verdict::From(FormulaLine(q).terms, true);
        }
        return formulas;
    }();
    return kFormulas[static_cast<std::size_t>(unknown)];
}

verdict::Terms BelowAbsoluteZero() {
    return W("температуры ниже ") + N(kAbsoluteZero) + verdict::Unit("°С") + W(" не бывает");
}

// A missing optional, not empty terms, selects the general sentence. Otherwise the words are moved
// out and the caller's copy must not be used afterwards.
VerdictDocument WrongVerdict(std::optional<verdict::Terms>&& words, std::shared_ptr<const QuotedLine> rightStep) {
    if (!words) {
        VerdictDocument out;
        out += verdict::Words("Неверно. Это не похоже ни на одну из типичных ошибок: сравните своё решение с решением программы.");
        return out;
    }
    // The words' own terms, with room made for the rest.
    VerdictDocument out(std::move(*words));
    // The catalogue's words begin in lower case and carry no full stop, because the opening and
    // the ending are added here; a new entry has to keep to that.
    out.terms.insert(out.terms.begin(), verdict::Words("Неверно: "));
    out += verdict::Words(".");
    // A step with no terms is passed over, or the sentence would announce a right step and show
    // nothing.
    if (rightStep && !rightStep->line.terms.empty()) {
        out += verdict::Words(" Верный шаг: ");
        out.AddStep(std::move(rightStep));
        out += verdict::Words(".");
    }
    return out;
}

}  // namespace kalorin
