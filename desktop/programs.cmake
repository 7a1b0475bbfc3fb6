# What the desktop shows of each program: one row a program, one text a screen design.
# NAME is the name menus and software centres show (at most 40 bytes, AppStream's limit, which is
# 20 Cyrillic letters: a menu's list shows it whole), GENERIC the kind of program,
# COMMENT its tooltip and software-centre summary (AppStream counts bytes, a Cyrillic letter
# two, and warns above 40 for a name, 90 for a summary: the configure step refuses longer
# ones), SUMMARY the English one-liner of the manual page, KEYWORDS the words a teacher may
# type into a menu's or software centre's search (menus match each word's beginning, so the
# inflected forms a teacher types are listed too; the shared ones below), LICENSE the SPDX expression of what the executable holds (its code
# and, where it has one, its photograph). A photograph in the public domain brings no licence
# of its own; debian/copyright says why each one is.

# The words every program is found by, and those of its subject.
set(quiz_any "тест;тесты;викторина;викторины;контрольная;контрольная работа;проверочная работа;quiz;test;")
set(quiz_informatics "информатика;информатике;информатики;тесты по информатике;")
set(quiz_russian "русский язык;русскому языку;русского языка;тесты по русскому языку;")

quiz_desktop_screen(tabbed
  RU "Десять вопросов на вкладках, рядом с фотографией под десятью пронумерованными прямоугольниками. Каждый правильный ответ убирает один прямоугольник, и фотография открывается по частям. Ответ засчитывается сразу, и изменить его нельзя; команда «Результат» показывает число правильных ответов."
  EN "Ten questions on tabbed pages beside a photograph hidden under ten numbered panels. Each right answer removes one panel. A choice is scored at once and cannot be changed; a menu command shows the number of right answers.")
quiz_desktop_screen(graded
  RU "Шесть вопросов на вкладках рядом с фотографией. Правильный ответ открывает часть фотографии, неправильный окрашивает её в красный цвет. Команда «Результат» показывает школьную оценку от 2 до 5; тест можно закончить и пройти заново."
  EN "Six questions on tabbed pages beside a photograph. A right answer uncovers a tile of the photograph, a wrong one turns it red. The menu shows a school mark from 2 to 5, finishes the test or starts it again.")
quiz_desktop_screen(stepwise
  RU "Вопросы по одному: ученик выбирает ответ и переходит к следующему вопросу. После десятого вопроса кнопка «Результат тестирования» показывает число правильных ответов и оценку."
  EN "One question at a time: the pupil chooses an option and moves on to the next question. After the tenth, a button shows the number of right answers and a verdict.")
quiz_desktop_screen(sheet
  RU "Все вопросы на одном листе с прокруткой. Выбранный ответ окончателен; кнопка «Число правильных ответов» показывает результат и оценку."
  EN "Every question on one scrolling sheet. A choice is final; a button shows the number of right answers and a verdict.")

quiz_desktop_program(quiz-internet
  NAME "Интернет"
  GENERIC "Тест по информатике"
  COMMENT "Тест об Интернете, электронной почте и модемах"
  SUMMARY "school quiz on the Internet, e-mail, web pages and modems"
  KEYWORDS "${quiz_any}${quiz_informatics}интернет;электронная почта;веб-страница;модем;internet;e-mail;почта;сайт;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-os
  NAME "Операционная система"
  GENERIC "Тест по информатике"
  COMMENT "Тест об операционной системе и файлах"
  SUMMARY "school quiz on the operating system, booting, files and file names"
  KEYWORDS "${quiz_any}${quiz_informatics}операционная система;ОС;файл;загрузка;operating system;files;файлы;папки;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-wordproc
  NAME "Текстовый процессор"
  GENERIC "Тест по информатике"
  COMMENT "Тест о текстовом процессоре"
  SUMMARY "school quiz on the word processor: editing, formatting, toolbars, drawing"
  KEYWORDS "${quiz_any}${quiz_informatics}текстовый процессор;текстовый редактор;Word;форматирование;word processor;LibreOffice;Writer;ворд;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later AND CC0-1.0")
quiz_desktop_program(quiz-spelling
  NAME "Орфография"
  GENERIC "Тест по русскому языку"
  COMMENT "Тест по орфографии с оценкой от 2 до 5"
  SUMMARY "school quiz on Russian spelling and grammar, with a school mark"
  KEYWORDS "${quiz_any}${quiz_russian}орфография;правописание;грамматика;Russian;spelling;grammar;диктант;"
  CATEGORIES "Education;Languages;"
  LICENSE "GPL-3.0-or-later AND CC0-1.0")
quiz_desktop_program(quiz-keyboard
  NAME "Клавиатура"
  GENERIC "Тест по информатике"
  COMMENT "Тест о клавишах клавиатуры и их назначении"
  SUMMARY "school quiz on the keys of the keyboard and what each is for"
  KEYWORDS "${quiz_any}${quiz_informatics}клавиатура;клавиша;keyboard;keys;клавиши;клавиатурный;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-hardware
  NAME "Устройство ПК"
  GENERIC "Тест по информатике"
  COMMENT "Тест об устройстве компьютера и файлах"
  SUMMARY "school quiz on PC hardware and the file system"
  KEYWORDS "${quiz_any}${quiz_informatics}устройство компьютера;устройства;файловая система;путь;hardware;file system;компьютер;процессор;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-algorithms
  NAME "Модели и алгоритмы"
  GENERIC "Тест по информатике"
  COMMENT "Тест об информационных моделях и алгоритмах"
  SUMMARY "school quiz on information models and algorithms"
  KEYWORDS "${quiz_any}${quiz_informatics}модель;моделирование;алгоритм;models;algorithms;алгоритмы;модели;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-spreadsheet
  NAME "Электронные таблицы"
  GENERIC "Тест по информатике"
  COMMENT "Тест о работе с электронными таблицами"
  SUMMARY "school quiz on the spreadsheet program"
  KEYWORDS "${quiz_any}${quiz_informatics}электронная таблица;электронные таблицы;Excel;spreadsheet;LibreOffice;Calc;таблицы;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-safety
  NAME "Техника безопасности"
  GENERIC "Тест по информатике"
  COMMENT "Тест о безопасности в компьютерном классе"
  SUMMARY "school quiz on the safety rules of the computer class"
  KEYWORDS "${quiz_any}${quiz_informatics}безопасность;техника безопасности;охрана труда;компьютерный класс;safety;правила;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-information
  NAME "Информация"
  GENERIC "Тест по информатике"
  COMMENT "Тест об информации и видах работы с ней"
  SUMMARY "school quiz on information and the kinds of work with it"
  KEYWORDS "${quiz_any}${quiz_informatics}информация;работа с информацией;information;информационный;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-computing
  NAME "Обработка информации"
  GENERIC "Тест по информатике"
  COMMENT "Тест об информационных процессах и ЭВМ"
  SUMMARY "school quiz on information processes and the basics of computing hardware"
  KEYWORDS "${quiz_any}${quiz_informatics}информационные процессы;вычислительная техника;компьютер;computing;процессы;ЭВМ;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
