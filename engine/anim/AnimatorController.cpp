/*
 * Builds an immutable AnimatorController from a JSON asset. Loading goes from a resource path or
 * JSON text to one parsed document, then through parameters, states, transitions and the default
 * state. That order matters: names are turned into indices into the parameter and state lists, so
 * both lists must be complete before a transition is read. Only an unreadable asset, invalid JSON
 * or a root that is not an object gives null. Smaller mistakes are mostly logged with the source
 * name, and the bad part is dropped or replaced by a default, so the rest of the controller still
 * loads.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/JsonAsset.h"
#include "engine/io/Resources.h"

namespace eng {

namespace {

using json = nlohmann::json;
using ParamType = AnimatorControllerParameterType;
using Mode = AnimatorCondition::Mode;

// Reads an optional number, logging and keeping the fallback when it is there but not a finite number.
float NumberOr(const json& obj, const char* key, float fallback, const std::string& where) {
    // The key has to be tested first, because operator[] on a const json object must not be given
    // a missing key. An absent key is normal and silent; only a value that is present but unusable
    // is logged.
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
        Log::Error(Format("{0}: \"{1}\" is not a number; {2} is used", where, key, fallback));
        return fallback;
    }
    return v.get<float>();
}

// Accepts only JSON true and false. A 0, a 1 or a null is logged and gives the fallback, while an
// absent key gives it silently.
bool BoolOr(const json& obj, const char* key, bool fallback, const std::string& where) {
    if (!obj.contains(key)) return fallback;
    if (!obj[key].is_boolean()) {
        Log::Error(Format("{0}: \"{1}\" is not true or false; {2} is used", where, key, fallback));
        return fallback;
    }
    return obj[key].get<bool>();
}

// A missing key and a value that is not text both give an empty string without a log, so callers
// that need the text test for empty and report it in their own words.
std::string TextOr(const json& obj, const char* key) {
    if (!obj.contains(key) || !obj[key].is_string()) return {};
    return obj[key].get<std::string>();
}

// The argument of an event as the text that a call by name parses for the method's parameter.
bool ArgumentText(const json& v, std::string& out) {
    if (v.is_string()) {
        // Text passes through unchanged; the other branches make numbers look as they would if
        // typed.
        out = v.get<std::string>();
    } else if (v.is_number_integer()) {
        out = std::to_string(v.get<long long>());
    } else if (v.is_number()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", v.get<double>());  // round-trips a float
        out = buf;
    } else {
        // Booleans, nulls, arrays and objects end here with out untouched, so the caller's
        // argument keeps the value it had.
        return false;
    }
    return true;
}

// Matches the exact spelling, including case: "ifNot" is known, "IfNot" is not. On failure mode is
// left as it was, so it may be used only after a true result.
bool ParseMode(const std::string& text, Mode& mode) {
    static const std::pair<const char*, Mode> kModes[] = {
        {"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
        {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
    for (const auto& [name, m] : kModes) {
        if (text == name) {
            mode = m;
            return true;
        }
    }
    return false;
}

// Maps a curve's property name to the value it drives, one component per curve. Moving something
// in both x and y therefore takes two curves. out is written only on a match.
bool ParseProperty(const std::string& text, AnimationBinding::Property& out) {
    using P = AnimationBinding::Property;
    static const std::pair<const char*, P> kProperties[] = {{"localPosition.x", P::LocalPositionX},
                                                            {"localPosition.y", P::LocalPositionY},
                                                            {"localPosition.z", P::LocalPositionZ},
                                                            {"localScale.x", P::LocalScaleX},
                                                            {"localScale.y", P::LocalScaleY},
                                                            {"localScale.z", P::LocalScaleZ},
                                                            {"localEulerAngles.x", P::LocalEulerX},
                                                            {"localEulerAngles.y", P::LocalEulerY},
                                                            {"localEulerAngles.z", P::LocalEulerZ},
                                                            {"color.r", P::ColorR},
                                                            {"color.g", P::ColorG},
                                                            {"color.b", P::ColorB},
                                                            {"color.a", P::ColorA}};
    for (const auto& [name, p] : kProperties) {
        if (text == name) {
            out = p;
            return true;
        }
    }
    return false;
}

// Says which tests make sense for a parameter type. Equality is limited to Int, so a Float can
// only be compared with greater or less; Bool and Trigger take only if and ifNot.
bool ModeFits(Mode mode, ParamType type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot:
            return type == ParamType::Bool || type == ParamType::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return type == ParamType::Int || type == ParamType::Float;
        case Mode::Equals:
        case Mode::NotEqual:
            return type == ParamType::Int;
    }
    // Reached only by a value outside the listed modes; it then fits no type.
    return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::LoadController(const std::string& path) {
    auto asset = Resources::LoadJson(path);
    if (!asset) return nullptr;  // Resources has said why
    return FromJson(asset->json, path);
}

// Parses text and hands the document to the other overload. source is used in log messages and as
// the fallback name; it is not opened here.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& text,
                                                                       const std::string& source) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next test catches.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error(Format("Animator controller {0} is not valid JSON", source));
        return nullptr;
    }
    return FromJson(doc, source);
}

// Does the real work for both text and already parsed documents. Null is returned only when the
// root is not an object; after that the result is always a controller, possibly with no parameters
// or states.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& doc,
                                                                       const std::string& source) {
    if (!doc.is_object()) {
        Log::Error(Format("Animator controller {0} is not a JSON object", source));
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->m_Name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : source;
    c->m_IkPass = BoolOr(doc, "ikPass", false, source);

    // Parameters.
    if (doc.contains("parameters") && doc["parameters"].is_array()) {
        for (const json& p : doc["parameters"]) {
            // An entry that is not an object is treated as nameless, so one test drops both kinds
            // before any other key is read.
            const std::string name = p.is_object() ? TextOr(p, "name") : std::string();
            const std::string where = Format("{0} parameter \"{1}\"", source, name);
            if (name.empty()) {
                Log::Error(Format("{0}: a parameter without a name is dropped", source));
                continue;
            }
            // Names must be unique because conditions find parameters by name. Only accepted
            // entries count: if a first "hp" was dropped for a bad type, a later valid "hp" is
            // still taken.
            if (c->FindParameter(name) >= 0) {
                Log::Error(where + " is declared twice; the second is dropped");
                continue;
            }
            AnimatorControllerParameter param;
            param.name = name;
            const std::string type = TextOr(p, "type");
            if (type == "bool")
                param.type = ParamType::Bool;
            else if (type == "int")
                param.type = ParamType::Int;
            else if (type == "float")
                param.type = ParamType::Float;
            else if (type == "trigger")
                param.type = ParamType::Trigger;
            else {
                Log::Error(where + " has no type bool, int, float or trigger; dropped");
                continue;
            }
            if (param.type == ParamType::Bool) param.defaultBool = BoolOr(p, "default", false, where);
            // The default is read as a number and cut toward zero, so 2.7 becomes 2. A trigger
            // reads no default at all.
            if (param.type == ParamType::Int) param.defaultInt = int(NumberOr(p, "default", 0, where));
            if (param.type == ParamType::Float) param.defaultFloat = NumberOr(p, "default", 0, where);
            c->m_Parameters.push_back(param);
        }
    }

    // States first (names only matter for transitions, which are resolved afterwards).
    const json empty = json::array();
    // Both arms are const lvalues, so states refers into doc rather than to a copy. The pointers
    // gathered in stateJson rely on this to stay valid until the transitions are read.
    const json& states = doc.contains("states") && doc["states"].is_array() ? doc["states"] : empty;
    std::vector<const json*> stateJson;
    for (const json& s : states) {
        const std::string name = s.is_object() ? TextOr(s, "name") : std::string();
        if (name.empty()) {
            Log::Error(Format("{0}: a state without a name is dropped", source));
            continue;
        }
        // The first declaration wins. A dropped duplicate takes its own transitions with it, since
        // its JSON never reaches stateJson.
        if (c->FindState(name) >= 0) {
            Log::Error(Format("{0}: state \"{1}\" is declared twice; the second is dropped", source, name));
            continue;
        }
        const std::string where = Format("{0} state \"{1}\"", source, name);
        AnimatorState state;
        state.name = name;
        state.tag = TextOr(s, "tag");
        state.clip = TextOr(s, "clip");
        // Tells whether length can be trusted for checking events. It is true for a state without
        // a clip, or when the asset has a "length" key; otherwise the 1 s set below is only a
        // placeholder until the clip is known.
        state.lengthGiven = state.clip.empty() || s.contains("length");
        state.length = NumberOr(s, "length", 1.0f, where);
        // The rejected value is logged before it is replaced. From here on a state's length is
        // above 0, which the clamp of event times below also needs, as its upper bound may not be
        // under its lower one.
        if (state.length <= 0) {
            Log::Error(Format("{0}: length {1} is not above 0; 1 s is used", where, state.length));
            state.length = 1.0f;
        }
        state.loop = BoolOr(s, "loop", false, where);
        state.speed = NumberOr(s, "speed", 1.0f, where);
        if (s.contains("events") && s["events"].is_array()) {
            for (const json& e : s["events"]) {
                AnimationEvent ev;
                ev.function = e.is_object() ? TextOr(e, "function") : std::string();
                if (ev.function.empty()) {
                    Log::Error(where + ": an event without a function is dropped");
                    continue;
                }
                ev.time = NumberOr(e, "time", 0.0f, where);
                // A clip's length is known once the model's clips are given; only negatives are wrong yet.
                if (ev.time < 0 || (state.lengthGiven && ev.time > state.length)) {
                    const float clamped = std::clamp(ev.time, 0.0f, state.length);
                    Log::Error(Format("{0}: event {1} at {2} s lies outside the clip; moved to {3} s", where,
                                      ev.function, ev.time, clamped));
                    ev.time = clamped;
                }
                // A bad argument does not drop the event; it is kept with its argument unset.
                if (e.contains("arg") && !ArgumentText(e["arg"], ev.argument))
                    Log::Error(
                        Format("{0}: event {1} has an argument that is not text or a number; none is passed",
                               where, ev.function));
                state.events.push_back(std::move(ev));
            }
            // Sorted after clamping, since that can change times. The stable sort keeps events at
            // the same time in the order the asset lists them.
            std::stable_sort(
                state.events.begin(), state.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (s.contains("curves") && s["curves"].is_array()) {
            for (const json& b : s["curves"]) {
                AnimationBinding binding;
                const std::string property = b.is_object() ? TextOr(b, "property") : std::string();
                // A b that is not an object gives an empty property, which ParseProperty rejects,
                // so the key lookups further down run only on objects.
                if (!ParseProperty(property, binding.property) || !b.contains("keys")) {
                    Log::Error(
                        Format("{0}: a curve of property \"{1}\" is not one the animator can drive; dropped",
                               where, property));
                    continue;
                }
                binding.path = TextOr(b, "path");
                binding.curve = AnimationCurve::FromJson(b["keys"], (where + " curve " + property).c_str());
                state.curves.push_back(std::move(binding));
            }
        }
        c->m_States.push_back(std::move(state));
        // Pushed together with the state, and only for accepted ones, so stateJson[i] is always
        // the JSON of m_States[i] even when entries in between were dropped.
        stateJson.push_back(&s);
    }

    // Fills out from one transition and returns false when it must be dropped. Callers pass a
    // fresh AnimatorTransition and store it only on true, so a half-filled one is never kept.
    auto parseTransition = [&](const json& t, const std::string& where, bool anyState,
                               AnimatorTransition& out) -> bool {
        if (!t.is_object()) {
            Log::Error(where + ": a transition that is not an object is dropped");
            return false;
        }
        const std::string to = TextOr(t, "to");
        // All states exist by now, so a transition may name one declared later in the asset, or
        // its own. A missing "to" matches nothing, as nameless states were dropped.
        out.destination = c->FindState(to);
        if (out.destination < 0) {
            Log::Error(Format("{0}: the transition to unknown state \"{1}\" is dropped", where, to));
            return false;
        }
        const std::string desc = Format("{0} → {1}", where, to);
        // Exit times belong to a state's own transitions and canTransitionToSelf to any-state
        // ones; in the other kind the key is ignored and the flag stays false. An any-state
        // transition therefore always needs at least one condition.
        out.hasExitTime = !anyState && BoolOr(t, "hasExitTime", false, desc);
        out.exitTime = NumberOr(t, "exitTime", 1.0f, desc);
        out.duration = std::max(0.0f, NumberOr(t, "duration", 0.0f, desc));
        out.canTransitionToSelf = anyState && BoolOr(t, "canTransitionToSelf", false, desc);
        if (t.contains("conditions") && t["conditions"].is_array()) {
            for (const json& cj : t["conditions"]) {
                AnimatorCondition cond;
                const std::string param = cj.is_object() ? TextOr(cj, "parameter") : std::string();
                cond.parameter = c->FindParameter(param);
                // One bad condition drops the whole transition. Leaving out just that condition
                // would let the transition fire in cases the asset meant to exclude.
                if (cond.parameter < 0) {
                    Log::Error(
                        Format("{0}: condition on unknown parameter \"{1}\"; the transition is dropped", desc,
                               param));
                    return false;
                }
                const std::string mode = TextOr(cj, "mode");
                // ParseMode has to run first because it sets the mode that ModeFits checks. The
                // index into m_Parameters is known to be valid from the test above.
                if (!ParseMode(mode, cond.mode) ||
                    !ModeFits(cond.mode, c->m_Parameters[size_t(cond.parameter)].type)) {
                    Log::Error(
                        Format("{0}: mode \"{1}\" does not fit parameter \"{2}\"; the transition is dropped",
                               desc, mode, param));
                    return false;
                }
                cond.threshold = NumberOr(cj, "threshold", 0.0f, desc);
                out.conditions.push_back(cond);
            }
        }
        // Without a condition or an exit time a transition would fire every frame.
        if (out.conditions.empty() && !out.hasExitTime) {
            Log::Error(desc + ": a transition needs a condition or an exit time; dropped");
            return false;
        }
        return true;
    };

    // Second pass over the states. It adds to each state's transitions but never to m_States, so
    // the indices stored as destinations stay correct.
    for (size_t i = 0; i < c->m_States.size(); ++i) {
        const json& s = *stateJson[i];
        if (!s.contains("transitions") || !s["transitions"].is_array()) continue;
        const std::string where = Format("{0} state \"{1}\"", source, c->m_States[i].name);
        for (const json& t : s["transitions"]) {
            AnimatorTransition tr;
            if (parseTransition(t, where, false, tr)) c->m_States[i].transitions.push_back(std::move(tr));
        }
    }
    if (doc.contains("anyState") && doc["anyState"].is_array()) {
        for (const json& t : doc["anyState"]) {
            AnimatorTransition tr;
            if (parseTransition(t, source + " any state", true, tr)) c->m_AnyState.push_back(std::move(tr));
        }
    }

    if (!c->m_States.empty()) {
        // The first accepted state is the default unless "defaultState" names another. An unknown
        // name is logged and leaves this choice standing; without states nothing is assigned.
        c->m_DefaultState = 0;
        const std::string def = TextOr(doc, "defaultState");
        if (!def.empty()) {
            const int found = c->FindState(def);
            if (found >= 0)
                c->m_DefaultState = found;
            else
                Log::Error(Format("{0}: default state \"{1}\" does not exist; \"{2}\" is used", source, def,
                                  c->m_States[0].name));
        }
    }
    return c;
}

// Returns the index that transitions store as their destination, or -1. The search is exact and
// linear, and while loading it sees only the states accepted so far, which is how duplicates are
// found.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < m_States.size(); ++i) {
        if (m_States[i].name == name) return int(i);
    }
    return -1;
}

// Works like FindState, for the index that conditions store. The -1 for an unknown name must be
// checked before the result is used as an index.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].name == name) return int(i);
    }
    return -1;
}

}  // namespace eng
