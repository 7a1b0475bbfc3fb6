#pragma once

#include <string>
#include <string_view>

// What a screen reader says of the covered photograph, without Qt: the words a blind pupil hears
// for what a sighted one sees of the tiles.
namespace screens::picture {

enum class TileLook { Covered, Open, Red };

// A page's state on its tab, once its question is answered.
inline std::string AnsweredState(TileLook look) {
    switch (look) {
        case TileLook::Open:
            return "отвечен, фрагмент открыт";
        case TileLook::Red:
            return "отвечен, фрагмент красный";
        case TileLook::Covered:
            break;
    }
    return "отвечен, фрагмент закрыт";
}

// How much of the picture is seen.
inline std::string Summary(int open, int red, int count) {
    std::string text =
        "Открыто фрагментов: " + std::to_string(open) + " из " + std::to_string(count);
    if (red > 0) text += ", красных: " + std::to_string(red);
    return text;
}

// Said once the last open question is answered: where the result is asked for.
inline std::string AllAnswered(std::string_view menu, std::string_view item) {
    return "Все вопросы отвечены. Результат: меню «" + std::string(menu) + "», пункт «" +
           std::string(item) + "».";
}

}  // namespace screens::picture
