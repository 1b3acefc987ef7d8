#include "model/StoredList.h"

#include "model/Buddy.h"
#include "model/Game.h"
#include "model/GameListReader.h"
#include "model/Note.h"
#include "model/QueloTheme.h"

#include <functional>
#include <vector>

namespace {
// Walks a stored array one element at a time: each element is built as a small JSON value of its
// own and handed on, so a list of tens of thousands of records never exists as one JSON tree.
class ElementReader : public nlohmann::json_sax<ordered_json>
{
public:
    explicit ElementReader(std::function<void(const ordered_json &)> onElement) : m_onElement(std::move(onElement)) {}

    bool notArray() const { return m_notArray; }

    bool null() override { return place(nullptr); }
    bool boolean(bool value) override { return place(value); }
    bool number_integer(number_integer_t value) override { return place(value); }
    bool number_unsigned(number_unsigned_t value) override { return place(value); }
    bool number_float(number_float_t value, const string_t &) override { return place(value); }
    bool string(string_t &value) override { return place(std::move(value)); }
    bool binary(binary_t &value) override { return place(ordered_json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return open(ordered_json::object()); }
    bool start_array(std::size_t) override
    {
        if (!m_inList && m_open.empty()) {
            m_inList = true;
            return true;
        }
        return open(ordered_json::array());
    }
    bool key(string_t &name) override
    {
        m_slot = &(*m_open.back())[name];
        return true;
    }
    bool end_object() override { return close(); }
    bool end_array() override { return m_open.empty() ? true : close(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    // Puts a value where the parser is: the open container, or as a whole element of the list.
    template <typename Value>
    bool place(Value &&value)
    {
        if (!m_inList) {
            m_notArray = true;
            return false;
        }
        if (m_open.empty()) {
            m_onElement(ordered_json(std::forward<Value>(value)));
            return true;
        }
        slot() = std::forward<Value>(value);
        return true;
    }

    bool open(ordered_json &&container)
    {
        if (!m_inList) {
            m_notArray = true;
            return false;
        }
        if (m_open.empty()) {
            m_element = std::move(container);
            m_open.push_back(&m_element);
        } else {
            ordered_json &placed = slot();
            placed = std::move(container);
            m_open.push_back(&placed);
        }
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        if (m_open.empty())
            m_onElement(m_element);
        return true;
    }

    ordered_json &slot()
    {
        ordered_json &top = *m_open.back();
        if (top.is_array()) {
            top.push_back(nullptr);
            return top.back();
        }
        return *m_slot;
    }

    std::function<void(const ordered_json &)> m_onElement;
    ordered_json m_element;
    std::vector<ordered_json *> m_open;
    ordered_json *m_slot = nullptr;
    bool m_inList = false;
    bool m_notArray = false;
};
}

template <typename Record>
StoredList<Record> readStoredList(const QByteArray &utf8)
{
    StoredList<Record> list;
    int unreadable = 0;
    QString firstError;
    ElementReader reader([&](const ordered_json &element) {
        try {
            list.records << Record::fromJson(element).release();
        } catch (const JsonFormError &error) {
            if (unreadable++ == 0)
                firstError = error.text();
        }
    });
    const StoredListShape shape = walkStoredList(utf8, reader);
    return settleStoredList(std::move(list), shape, unreadable, firstError);
}

template <>
StoredList<Game> readStoredList<Game>(const QByteArray &utf8)
{
    return readStoredGames(utf8);
}
template StoredList<Note> readStoredList<Note>(const QByteArray &);
template StoredList<Buddy> readStoredList<Buddy>(const QByteArray &);
template StoredList<QueloTheme> readStoredList<QueloTheme>(const QByteArray &);
