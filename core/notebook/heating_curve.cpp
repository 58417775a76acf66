/*
 * Turns solved heat stages into a lettered temperature curve ready to draw, and into the words
 * that label it in a table or aloud. The work has two steps: PutPressBodies stores a press's body,
 * or the reason for having no curve, in the document, and CurveOf later takes its data from that
 * document. CurveOf lets PiecesOf split each body into known and missing pieces, measures them,
 * and only then places points. That order matters, because missing pieces get nominal sizes
 * derived from the known ones of every body. The last functions format the segments of a finished
 * curve.
 */
#include "core/notebook/heating_curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/notebook/spoken_render.h"
#include "core/notebook/spoken_words.h"
#include "core/notebook/stage_words.h"
#include "core/notebook/staged_text.h"
#include "core/physics/energy_model.h"
#include "core/physics/stage_runs.h"

namespace kalorin {

namespace {

using stage_words::IsChange;
using stage_words::Words;

// Heats stay in joules through the stages and segments; they are divided by this only for the axis
// and for the written numbers.
constexpr double kJoulesPerKilojoule = 1000;
constexpr double kSecondsPerMinute = 60;
// A missing part's share of the known run along the horizontal axis, and of
// the vertical span where its end temperature is not known.
constexpr double kMissingRun = 0.2;
constexpr double kMissingRise = 1.0 / 7;
// The most parts an axis is cut into.
constexpr int kMostParts = 10;
// The room left above and below the curve, a share of its span.
constexpr double kVerticalRoom = 0.05;

// Textbooks letter points with the alphabet but Ё, Й, Ъ, Ы, Ь.
std::string Letter(int index) {
    static constexpr std::string_view kLetters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К", "Л", "М",
                                                    "Н", "О", "П", "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш",
                                                    "Щ", "Э", "Ю", "Я"};
    constexpr int count = static_cast<int>(std::size(kLetters));
    std::string letter(kLetters[index % count]);
    // Past the 28 letters the alphabet starts again with a subscript, so index 28 is «А» with
    // subscript 1 and names stay distinct in a long heat exchange.
    if (index >= count) letter += stage_words::Subscript(index / count);
    return letter;
}

// The state a process is in after a stage, and before it.
State StateAfter(const Stage& stage) {
    // A change of state yields the state it leads to; heating and cooling leave the state as it
    // was.
    switch (stage.kind) {
        case StageKind::Melting: return State::Liquid;
        case StageKind::Boiling: return State::Gas;
        case StageKind::Solidifying: return State::Solid;
        case StageKind::Condensing: return State::Liquid;
        default: return stage.state;
    }
}
// For a change of state, the stage's own state is the one being left, so it needs no switch.
State StateBefore(const Stage& stage) { return stage.state; }

// «нагревание льда», «плавление свинца», «конденсация пара спирта»;
// «нагревание тела» for a body without a substance.
std::string ProcessWords(const Stage& stage, int row) {
    if (row < 0) return stage.kind == StageKind::Cooling ? "охлаждение тела" : "нагревание тела";
    const Words words(row);
    switch (stage.kind) {
        case StageKind::Heating: return "нагревание " + words.Short(stage.state);
        case StageKind::Cooling: return "охлаждение " + words.Short(stage.state);
        // Condensing names the gas explicitly, giving «конденсация пара спирта», whereas the other
        // changes below need only the substance.
        case StageKind::Condensing: return std::string(stage_words::ChangeNoun(stage.kind)) + " " + words.Genitive(State::Gas);
        default: break;
    }
    // Water has a word of its own for each state («льда», «воды»), so the state picks the word;
    // other substances use their plain name in the genitive.
    const std::string whose = words.Water() ? words.Short(stage.state) : std::string(NameOf(row).genitive);
    return std::string(stage_words::ChangeNoun(stage.kind)) + " " + whose;
}

// «нет данных: удельная теплоёмкость жидкого железа».
std::string MissingCapacityWords(State state, int row) {
    return "нет данных: удельная теплоёмкость " + Words(row).Genitive(state);
}
std::string MissingWords(const MissingValue& missing, int row) {
    switch (missing.value) {
        case TableValue::Capacity: return MissingCapacityWords(missing.state, row);
        case TableValue::FusionHeat: return "нет данных: удельная теплота плавления " + std::string(NameOf(row).genitive);
        case TableValue::VaporisationHeat:
            return "нет данных: удельная теплота парообразования " + std::string(NameOf(row).genitive);
    }
    return "";
}

// A stage of the curve before its letters and places.
struct Piece {
    // Empty where the solution gives no temperature for this end; CurveOf then places the point by
    // a nominal rise.
    std::optional<double> tFrom;
    std::optional<double> tTo;
    std::optional<double> heat;  // J; none: missing
    std::string process;
    // Also true for a missing λ or L, which is a plateau of unknown length.
    bool plateau = false;
    doc::Line note;
};

// The pieces of a body in time order: its stages, with the missing parts
// where the stages leave a gap or stop short.
std::vector<Piece> PiecesOf(const doc::BodyStages& body) {
    std::vector<Piece> pieces;
    // The temperature reached so far. It is empty while the body's start is unknown, which makes
    // the first stage get a missing part before it.
    std::optional<double> at = body.start;
    std::optional<State> state;
    bool named = false;  // the missing value has its words
    // Adds a missing part from the temperature reached to the given one. The first such part takes
    // the words of the body's own missing capacity; a later one names the capacity of the state
    // passed in. It does not move the reached temperature: the stage that follows does that.
    const auto gap = [&](std::optional<double> to, State s) {
        Piece piece;
        piece.tFrom = at;
        piece.tTo = to;
        if (body.missing && !named && body.missing->value == TableValue::Capacity) {
            piece.process = MissingWords(*body.missing, body.row);
            named = true;
        } else {
            piece.process = MissingCapacityWords(s, body.row);
        }
        pieces.push_back(std::move(piece));
    };
    for (const Stage& stage : body.stages) {
        // The comparison is exact, so consecutive stages must carry the very same number at their
        // common temperature; a rounded copy would put a false missing part between them.
        if (!at || *at != stage.from) gap(stage.from, StateBefore(stage));
        Piece piece;
        piece.tFrom = stage.from;
        piece.tTo = stage.to;
        piece.heat = stage.heat;
        piece.process = ProcessWords(stage, body.row);
        piece.plateau = IsChange(stage.kind);
        // A change carried through in part: the last stage where the heat ran
        // out, the first where it was under way at the start.
        const Stage& partStage = body.partialAtStart ? body.stages.front() : body.stages.back();
        // The kind must match and the address must be that of the chosen end stage, so the note
        // lands on one stage at most.
        if (body.partial && body.partial->kind == stage.kind && &stage == &partStage) {
            piece.note = {doc::LineKind::Words,
                          stage_words::PartialWords(*body.partial, body.mass, !body.partialAtStart, Words(body.row))};
        }
        pieces.push_back(std::move(piece));
        at = stage.to;
        state = StateAfter(stage);
    }
    if (body.missing) {
        if (body.missing->value == TableValue::Capacity) {
            // A trailing part is needed when no gap has named the missing capacity yet, or when
            // the body ends elsewhere than the stages reached. Iron from 20 to 1600 °С stops at
            // 1539 unnamed, so a part to 1600 is added; a gap already put in front of stages that
            // reach the end adds nothing here.
            if (!named || (body.end && at && *body.end != *at)) {
                // The state after the last stage decides the words of a second gap; with no stages
                // at all, the missing value's own state stands in.
                gap(body.end, state.value_or(body.missing->state));
            }
        } else {
            Piece piece;
            // A change of state has one temperature, so both ends are the temperature reached and
            // the piece stays flat.
            piece.tFrom = at;
            piece.tTo = at;
            piece.process = MissingWords(*body.missing, body.row);
            piece.plateau = true;
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

// Why a calculator's press draws no curve; empty where it draws one.
std::string PlainProblem(double Q, double m, double c, double t1, double t2) {
    // Finiteness is tested first because a NaN makes every comparison below false and would pass
    // as good data.
    for (const double v : {Q, m, c, t1, t2}) {
        if (!std::isfinite(v)) return "Такие данные лежат за пределами того, что программа может вычислить: графика нет.";
    }
    if (m <= 0) return "Масса тела получилась нулевой или отрицательной: такого тела нет, и графика нет.";
    if (c <= 0) return "Удельная теплоёмкость получилась нулевой или отрицательной: так не бывает, и графика нет.";
    if (t1 < kAbsoluteZero || t2 < kAbsoluteZero) {
        return "Температура ниже абсолютного нуля (−273,15 °С) не бывает: графика нет.";
    }
    if (t1 == t2 || Q == 0) return "Температура тела не меняется: график — одна точка, графика нет.";
    return "";
}

std::string BelowZeroProblem() {
    return "Тело пришлось бы охладить ниже абсолютного нуля (−273,15 °С), а так не бывает: графика нет.";
}

}  // namespace

// Clears both fields first, so a repeated call leaves nothing of an earlier press. Each path then
// ends with either one body or a reason in `noCurve`, never both.
void PutPressBodies(SolutionDocument& document, const Press& press, const std::array<double, 5>& v,
                    const SolvedTask* solved) {
    document.bodies.clear();
    document.noCurve.clear();
    const auto value = [](const std::array<double, 5>& a, Quantity q) { return a[static_cast<int>(q)]; };
    // The stages are used only with a known table row and when c is not sought; any other press,
    // or an outcome that is neither of the two below, falls through to the plain formula.
    if (solved && solved->task.row >= 0 && press.unknown != Quantity::c) {
        const int row = solved->task.row;
        const StagedTask& meant = solved->task;
        const StagedSolution& staged = solved->stages;
        const bool whole = staged.outcome == Staging::Staged && staged.result && !staged.stages.empty();
        const bool upToMissing = staged.outcome == Staging::StagedUpToMissing && staged.missing;
        if (whole || upToMissing) {
            // Must come before the mass is read further down: past a missing value there is no
            // result to dereference.
            if (upToMissing && press.unknown == Quantity::m) {
                document.noCurve = MissingWords(*staged.missing, row) + " — масса не найдена, и графика нет.";
                return;
            }
            for (const Stage& stage : staged.stages) {
                if (stage.from < kAbsoluteZero || stage.to < kAbsoluteZero) {
                    document.noCurve = BelowZeroProblem();
                    return;
                }
            }
            // Only the missing-value outcome can get here with no stages, since a whole solution
            // requires some; that is why `missing` can be dereferenced.
            if (staged.stages.empty()) {
                document.noCurve = MissingWords(*staged.missing, row) + ", и графика нет.";
                return;
            }
            doc::BodyStages body;
            body.row = row;
            body.stages = staged.stages;
            body.missing = staged.missing;
            body.partial = staged.partial;
            const bool fromUnknownStart = press.unknown == Quantity::t1;
            // With t₁ sought, a partial change was already under way at the start, so its note
            // belongs to the first stage instead of the last.
            body.partialAtStart = fromUnknownStart;
            if (!fromUnknownStart) body.start = meant.t1;
            // Without this a whole solution would have an empty start, and PiecesOf would put a
            // missing part before its first stage. Past a missing value the start stays empty on
            // purpose, so that this part is drawn.
            if (whole && fromUnknownStart) body.start = staged.stages.front().from;
            // With t₂ sought the end stays empty, and a missing last part gets its nominal end in
            // CurveOf.
            if (press.unknown != Quantity::t2) body.end = meant.t2;
            body.mass = press.unknown == Quantity::m ? *staged.result : meant.m;
            // Gives the direction in which CurveOf places unknown temperatures; a heat of zero
            // counts as heating.
            body.heating = staged.heat >= 0;
            document.bodies.push_back(std::move(body));
            return;
        }
    }
    // The plain formula: one segment, in the row's own state.
    const double Q = value(v, Quantity::Q);
    const double m = value(v, Quantity::m);
    const double t1 = value(v, Quantity::t1);
    const double t2 = value(v, Quantity::t2);
    document.noCurve = PlainProblem(Q, m, value(v, Quantity::c), t1, t2);
    // Past this point the temperatures differ and the values are finite, so the single stage below
    // has a direction and a length.
    if (!document.noCurve.empty()) return;
    const int row = press.substance && !press.substance->name.empty() ? RowNamed(press.substance->name) : -1;
    State own = State::Solid;
    if (const PhaseRow* phases = row >= 0 ? PhasesOf(row) : nullptr) own = phases->own;
    const StageKind kind = t2 > t1 ? StageKind::Heating : StageKind::Cooling;
    doc::BodyStages body;
    // A row of −1 makes ProcessWords say «тела» rather than name a substance whose c is the very
    // thing sought.
    body.row = press.unknown == Quantity::c ? -1 : row;
    body.mass = m;
    body.start = t1;
    body.stages = {Stage{kind, own, t1, t2, value(v, Quantity::c), 0, m, Q}};
    body.heating = kind == StageKind::Heating;
    document.bodies.push_back(std::move(body));
}

double RoundStep(double span, int most) {
    // Written as a negated comparison so that a NaN span is caught too, along with zero and
    // negative ones.
    if (!(span > 0) || !std::isfinite(span) || most < 1) return 1;
    // A span at the scale of the subnormal doubles has a power of ten that
    // underflows to zero; its step starts from the least normal double.
    double power = std::max(std::pow(10.0, std::floor(std::log10(span / most))), std::numeric_limits<double>::min());
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            // For (403, 10) the power is 10: steps 10 and 20 give 40,3 and 20,15 parts, and 50
            // gives 8,06, which fits. The small tolerance keeps a span that is an exact multiple,
            // such as 20 by steps of 2, from being pushed to the next step by rounding.
            if (span / (factor * power) <= most * (1 + 1e-9)) return factor * power;
        }
        // Needed when even five times the power is too fine: (70, 10) starts at power 1, where
        // step 5 gives 14 parts, and ends with a step of 10.
        power *= 10;
    }
}

namespace {

CurveScale ScaleOver(double low, double high) {
    // A flat or nearly flat curve has no span to divide, so it is widened by a tenth of its
    // temperature each way, or by one degree at 0 °С: 1539 becomes 1385,1 to 1692,9.
    if (high - low < 1e-9 * std::max(std::fabs(low), std::fabs(high)) || high == low) {
        const double half = low == 0 ? 1 : std::fabs(low) * 0.1;
        low -= half;
        high += half;
    }
    // A little room above and below, so that no plateau lies on the axis.
    const double room = (high - low) * kVerticalRoom;
    low -= room;
    high += room;
    const double step = RoundStep(high - low, kMostParts);
    // Both ends are rounded outward to multiples of the step. For −10 to 10 the room gives −11 to
    // 11; a step of 2 would make 11 parts, so it is 5, and the ends become −15 and 15. The
    // tolerances stop an end already on a multiple from moving a whole step further.
    CurveScale scale{std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step, step};
    if (scale.to <= scale.from) scale.to = scale.from + step;
    return scale;
}

}  // namespace

HeatingCurve CurveOf(const SolutionDocument& document) {
    HeatingCurve curve;
    curve.axis = document.heater ? CurveAxis::Time : CurveAxis::Heat;
    curve.problem = document.noCurve;
    if (!curve.problem.empty()) return curve;

    // Each body's pieces; the vertical span of what is known, for the
    // missing parts' nominal ends.
    std::vector<std::vector<Piece>> bodies;
    // The limits start inverted, so they stay in the wrong order if no temperature is found, which
    // is what the check after the loop relies on.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    double run = 0;  // the longest known run, in the axis's unit
    for (const doc::BodyStages& body : document.bodies) {
        bodies.push_back(PiecesOf(body));
        for (const Piece& piece : bodies.back()) {
            for (const std::optional<double>& t : {piece.tFrom, piece.tTo}) {
                if (t) {
                    low = std::min(low, *t);
                    high = std::max(high, *t);
                }
            }
        }
        // The start is counted separately because a body may have no pieces.
        if (body.start) {
            low = std::min(low, *body.start);
            high = std::max(high, *body.start);
        }
    }
    if (!(low <= high)) {
        curve.problem = "Решение не даёт ни одной температуры: графика нет.";
        return curve;
    }
    // With 20 and 1539 °С known the rise is 1519 / 7 = 217, so an unknown end after 1539 is drawn
    // at 1756. Where only one temperature is known, a span of 10 degrees is assumed.
    const double rise = (high > low ? high - low : 10) * kMissingRise;

    // The runs along the horizontal axis, body by body.
    std::vector<std::vector<std::optional<double>>> runs(bodies.size());
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        std::vector<double> known;
        for (const Piece& piece : bodies[b]) {
            if (piece.heat) known.push_back(*piece.heat);
        }
        // The runs are cumulative, each measured from the body's start, and cover the known pieces
        // only; `k` below therefore advances only on pieces that have a heat.
        const std::optional<std::vector<double>> heats = HeatRuns(known);
        if (!heats) {
            curve.problem = "Такие данные лежат за пределами того, что программа может вычислить: графика нет.";
            return curve;
        }
        std::size_t k = 0;
        for (const Piece& piece : bodies[b]) {
            if (!piece.heat) {
                runs[b].push_back(std::nullopt);
                continue;
            }
            double x = (*heats)[k++];
            if (document.heater) {
                // The time is found from the cumulative heat, so it too counts from the body's
                // start.
                const std::optional<double> seconds = HeaterTime(x, document.heater->power, document.heater->efficiency);
                if (!seconds) {
                    curve.problem = "Время работы нагревателя не находится: графика нет.";
                    return curve;
                }
                x = *seconds / kSecondsPerMinute;
            } else {
                x /= kJoulesPerKilojoule;
            }
            runs[b].push_back(x);
            run = std::max(run, x);
        }
    }
    // Taken from the longest run of any body, so missing parts have the same width on every curve;
    // if nothing is known the run counts as 1.
    const double missingRun = (run > 0 ? run : 1) * kMissingRun;

    // Points, letters and segments.
    int letters = 0;
    // Stays infinite when no part is missing, meaning that the axis's numbers hold throughout.
    curve.knownUpTo = std::numeric_limits<double>::infinity();
    for (std::size_t b = 0; b < bodies.size(); ++b) {
        const doc::BodyStages& in = document.bodies[b];
        CurveBody body;
        body.legend = in.legend;
        const double direction = in.heating ? 1 : -1;
        const std::vector<Piece>& pieces = bodies[b];
        // The first point: the start, or where the first known piece begins
        // less the missing part's nominal rise.
        double t = in.start ? *in.start
                            : (!pieces.empty() && pieces.front().tTo ? *pieces.front().tTo - direction * rise : 0);
        double x = 0;
        double base = 0;  // the missing runs so far
        bool known = true;
        body.points.push_back({x, t, Letter(letters++)});
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const Piece& piece = pieces[p];
            CurveSegment segment;
            segment.body = static_cast<int>(b);
            segment.process = piece.process;
            segment.plateau = piece.plateau;
            segment.note = piece.note;
            segment.tFrom = t;
            if (runs[b][p]) {
                // Known runs leave out the missing parts, so their widths are added back. With a
                // missing part of 80 in front, a stage whose run is 100 ends at x = 180.
                x = base + *runs[b][p];
            } else {
                // Only a body's first missing part counts, taken where it begins; among several
                // bodies the smallest such x wins, since they share one axis.
                if (known) curve.knownUpTo = std::min(curve.knownUpTo, x);
                known = false;
                segment.missing = true;
                x += missingRun;
                base += missingRun;
            }
            t = piece.tTo ? *piece.tTo : t + direction * rise;
            segment.tTo = t;
            segment.heat = piece.heat;
            // A segment begins at the last point placed, so neighbours share a point and its
            // letter, and n pieces give n + 1 points.
            segment.from = static_cast<int>(body.points.size()) - 1;
            body.points.push_back({x, t, Letter(letters++)});
            segment.to = segment.from + 1;
            segment.name = body.points[segment.from].letter + body.points[segment.to].letter;
            if (piece.plateau) curve.plateaus.push_back(t);
            // Nominal ends were not part of the span measured earlier and may lie beyond it, so
            // the vertical scale has to take them in here.
            low = std::min(low, t);
            high = std::max(high, t);
            curve.segments.push_back(std::move(segment));
        }
        curve.bodies.push_back(std::move(body));
    }
    // `unique` removes only neighbouring equals, so the sort has to come first.
    std::sort(curve.plateaus.begin(), curve.plateaus.end());
    curve.plateaus.erase(std::unique(curve.plateaus.begin(), curve.plateaus.end()), curve.plateaus.end());

    double right = 0;
    for (const CurveBody& body : curve.bodies) {
        for (const CurvePoint& point : body.points) right = std::max(right, point.x);
    }
    const double xStep = RoundStep(right > 0 ? right : 1, kMostParts);
    // The axis is at least one step long, even when every point lies at x = 0. A curve ending at
    // 403 with a step of 50 gets ceil(8,06) = 9 parts, that is 450.
    curve.horizontal = {0, std::max(xStep, std::ceil(right / xStep - 1e-9) * xStep), xStep};
    curve.vertical = ScaleOver(low, high);
    return curve;
}

std::string VerticalAxisName() { return "t, °С"; }

std::string HorizontalAxisName(CurveAxis axis) { return axis == CurveAxis::Time ? "τ, мин" : "Q, кДж"; }

std::string CurveNumber(double value) { return SchoolNumberRounded(value, 4); }

std::string SegmentHeat(const CurveSegment& segment) {
    // A missing heat is told apart from a heat of zero, which would be written as a number.
    if (!segment.heat) return "нет данных";
    return CurveNumber(*segment.heat / kJoulesPerKilojoule) + " кДж";
}

std::array<std::string, 5> SegmentCells(const CurveSegment& segment) {
    std::string process = segment.process;
    // The note of a partial change goes in brackets after the process, keeping the table at five
    // cells.
    if (!segment.note.terms.empty()) process += " (" + PlainLine(segment.note) + ")";
    return {segment.name, process, CurveNumber(segment.tFrom), CurveNumber(segment.tTo), SegmentHeat(segment)};
}

std::string SpokenSegment(const HeatingCurve& curve, const CurveSegment& segment) {
    std::string out;
    // The legend is spoken only where there is one, so a calculator's single body starts straight
    // with «участок».
    if (segment.body < static_cast<int>(curve.bodies.size()) && !curve.bodies[segment.body].legend.empty()) {
        out = curve.bodies[segment.body].legend + ", ";
    }
    out += "участок " + segment.name + ": " + segment.process;
    if (segment.plateau) {
        // Both ends of a plateau are the same temperature, so it is said once.
        out += " при температуре " + spoken::Quantity(CurveNumber(segment.tTo), "°С");
    } else {
        // «от минус десяти до нуля градусов Цельсия», «до одного градуса».
        out += " от " + spoken::Number(CurveNumber(segment.tFrom), spoken::Case::Genitive) + " до " +
               spoken::Quantity(CurveNumber(segment.tTo), "°С", spoken::Case::Genitive);
    }
    // Nothing is added for a missing heat: the process words already say «нет данных».
    if (segment.heat) {
        const double kilojoules = *segment.heat / kJoulesPerKilojoule;
        out += ", " + spoken::Quantity(CurveNumber(kilojoules), "кДж");
    }
    if (!segment.note.terms.empty()) out += ", " + SpokenLine(segment.note);
    return out;
}

}  // namespace kalorin
