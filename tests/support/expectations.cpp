/*
 * Reads JSON files of expected values and hands them to tests as typed values, with errors that
 * name the file and the place in it. File::Open loads a path once; Root gives a Value, and
 * indexing it by key or position gives further Values that carry a path such as bank[2].right. The
 * conversions check the JSON type and throw through Fail instead of falling back on a default.
 * Values refer to their File and texts are views into strings it keeps, so neither may outlive it.
 */
#include "support/expectations.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <map>

namespace expectations {

namespace {

// Worded to follow "is" in a message, as in "bank[2].right is a text, not a whole number".
const char* Kind(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Null:
            return "null";
        case QJsonValue::Bool:
            return "a truth value";
        case QJsonValue::Double:
            return "a number";
        case QJsonValue::String:
            return "a text";
        case QJsonValue::Array:
            return "a list";
        case QJsonValue::Object:
            return "an object";
        case QJsonValue::Undefined:
            break;
    }
    return "nothing";
}

}  // namespace

Value::Value(const File& file, QJsonValue value, std::string where)
    : file_(file), value_(std::move(value)), where_(std::move(where)) {}

// Does not return. Callers go straight on to use the value after their check, so this must keep
// throwing.
void Value::Fail(const std::string& what) const {
    throw std::runtime_error(file_.Path() + ": " + (where_.empty() ? "the file" : where_) + " " +
                             what);
}

Value Value::operator[](std::string_view key) const {
    const std::string name(key);
    const std::string where = where_.empty() ? name : where_ + "." + name;
    if (!value_.isObject()) Fail(std::string("is ") + Kind(value_) + ", not an object");
    // Held in a local because find and end must come from the same object; two calls of toObject
    // would give iterators that cannot be compared.
    const QJsonObject object = value_.toObject();
    const auto found = object.find(QString::fromStdString(name));
    // Fails through a Value with the child's path, so the message names the missing key, as in
    // "bank[0].prompt is missing", and not its parent.
    if (found == object.end()) Value(file_, {}, where).Fail("is missing");
    return Value(file_, *found, where);
}

Value Value::operator[](int i) const {
    if (!value_.isArray()) Fail(std::string("is ") + Kind(value_) + ", not a list");
    const QJsonArray array = value_.toArray();
    if (i < 0 || i >= array.size())
        Fail("has " + std::to_string(array.size()) + " elements, none at " + std::to_string(i));
    return Value(file_, array.at(i), where_ + "[" + std::to_string(i) + "]");
}

int Value::Size() const {
    if (!value_.isArray()) Fail(std::string("is ") + Kind(value_) + ", not a list");
    return static_cast<int>(value_.toArray().size());
}

std::vector<Value> Value::Elements() const {
    std::vector<Value> out;
    for (int i = 0, n = Size(); i < n; ++i) out.push_back((*this)[i]);
    return out;
}

int Value::Int() const {
    // The fallback 0.5 is itself not whole, so a value of another type can never look like a valid
    // number. 3.0 passes as 3; 3.5 differs from its truncated 3 and fails.
    const double d = value_.toDouble(0.5);
    if (!value_.isDouble() || d != static_cast<int>(d))
        Fail(std::string("is ") + Kind(value_) + ", not a whole number");
    return static_cast<int>(d);
}

bool Value::Bool() const {
    if (!value_.isBool()) Fail(std::string("is ") + Kind(value_) + ", not true or false");
    return value_.toBool();
}

std::string_view Value::Text() const {
    if (!value_.isString()) Fail(std::string("is ") + Kind(value_) + ", not a text");
    // The converted string is a temporary, so without Keep the returned view would dangle at once.
    return file_.Keep(value_.toString().toStdString());
}

std::vector<std::string_view> Value::Texts() const {
    std::vector<std::string_view> out;
    for (const Value& v : Elements()) out.push_back(v.Text());
    return out;
}

std::vector<std::pair<std::string_view, int>> Value::NamedInts() const {
    if (!value_.isObject()) Fail(std::string("is ") + Kind(value_) + ", not an object");
    std::vector<std::pair<std::string_view, int>> out;
    // QJsonObject returns its keys sorted, so the pairs come in key order and not in the order of
    // the file.
    for (const QString& key : value_.toObject().keys()) {
        const std::string name = key.toStdString();
        out.emplace_back(file_.Keep(name), (*this)[name].Int());
    }
    return out;
}

QPoint Value::Point() const {
    if (Size() != 2) Fail("is not a pair [x, y]");
    return {(*this)[0].Int(), (*this)[1].Int()};
}

QSize Value::Extent() const {
    if (Size() != 2) Fail("is not a pair [width, height]");
    return {(*this)[0].Int(), (*this)[1].Int()};
}

// The last two numbers are width and height, not a corner: [8, 8, 10, 10] ends at pixel 17.
QRect Value::Rect() const {
    if (Size() != 4) Fail("is not [left, top, width, height]");
    return {(*this)[0].Int(), (*this)[1].Int(), (*this)[2].Int(), (*this)[3].Int()};
}

File::File(std::string path) : path_(std::move(path)) {
    QFile file(QString::fromStdString(path_));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(path_ + ": cannot be read: " + file.errorString().toStdString());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw std::runtime_error(path_ + ": not JSON at byte " + std::to_string(error.offset) +
                                 ": " + error.errorString().toStdString());
    }
    if (!doc.isObject()) throw std::runtime_error(path_ + ": not a JSON object");
    root_ = doc.object();
}

// Files stay loaded until the program ends, so returned references and views stay good, and a
// later change on disk is not seen. If loading throws, nothing has been stored and the next call
// tries again.
const File& File::Open(std::string_view path) {
    static std::map<std::string, std::unique_ptr<File>, std::less<>> files;
    auto found = files.find(path);
    if (found == files.end()) {
        found = files.emplace(std::string(path), std::make_unique<File>(std::string(path))).first;
    }
    return *found->second;
}

Value File::Root() const { return Value(*this, root_, ""); }

// Each string gets its own allocation. Held directly in the vector, short strings would move when
// it grows and leave earlier views dangling.
std::string_view File::Keep(std::string text) const {
    texts_.push_back(std::make_unique<std::string>(std::move(text)));
    return *texts_.back();
}

std::vector<Question> File::Bank() const {
    std::vector<Question> bank;
    for (const Value& q : Root()["bank"].Elements()) {
        Question question{q["prompt"].Text(), q["options"].Texts(), q["right"].Int()};
        // Positions start at 0, so three options allow 0 to 2, and a question without options is
        // refused whatever its right value.
        if (question.right < 0 || question.right >= static_cast<int>(question.options.size()))
            q["right"].Fail("is not the position of one of its options");
        bank.push_back(std::move(question));
    }
    return bank;
}

std::vector<int> File::Rights() const {
    std::vector<int> out;
    for (const Question& q : Bank()) out.push_back(q.right);
    return out;
}

// The question counts from 1 and the option from 0, with -1 for the prompt: [3, -1] is the third
// prompt, [3, 0] its first option. The bank is a local copy, but its texts belong to the File, so
// the result outlasts it.
std::string_view File::BankText(const Value& place) const {
    const auto bank = Bank();
    if (place.Size() != 2) place.Fail("is not [question, option]");
    const int question = place[0].Int(), option = place[1].Int();
    if (question < 1 || question > static_cast<int>(bank.size())) place.Fail("names no question");
    const Question& q = bank[static_cast<std::size_t>(question - 1)];
    if (option < -1 || option >= static_cast<int>(q.options.size())) place.Fail("names no option");
    return option < 0 ? q.prompt : q.options[static_cast<std::size_t>(option)];
}

// Same order as Rights: index i in both is the question at position i of the bank.
std::vector<int> File::OptionCounts() const {
    std::vector<int> out;
    for (const Question& q : Bank()) out.push_back(static_cast<int>(q.options.size()));
    return out;
}

}  // namespace expectations
