# What the desktop shows of each program: one row a program, one text a screen design.
# NAME is the menu entry, SHORT the name a software centre shows, GENERIC the kind of program,
# COMMENT its tooltip and software-centre summary (AppStream counts bytes, a Cyrillic letter
# two, and warns above 40 for a name, 90 for a summary: the configure step refuses longer
# ones), SUMMARY the English one-liner of the manual page, KEYWORDS the words a teacher may
# type into a menu's search, LICENSE the SPDX expression of what the executable holds (its code
# and, where it has one, its photograph). A photograph in the public domain brings no licence
# of its own; debian/copyright says why each one is.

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
  NAME "Тест «Интернет»"
  SHORT "Интернет"
  GENERIC "Тест по информатике"
  COMMENT "Тест об Интернете, электронной почте и модемах"
  SUMMARY "school quiz on the Internet, e-mail, web pages and modems"
  KEYWORDS "тест;викторина;информатика;информатике;интернет;электронная почта;веб-страница;модем;quiz;test;internet;e-mail;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-os
  NAME "Тест «Операционная система»"
  SHORT "Операционная система"
  GENERIC "Тест по информатике"
  COMMENT "Тест об операционной системе и файлах"
  SUMMARY "school quiz on the operating system, booting, files and file names"
  KEYWORDS "тест;викторина;информатика;информатике;операционная система;ОС;файл;загрузка;quiz;test;operating system;files;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-wordproc
  NAME "Тест «Текстовый процессор»"
  SHORT "Текстовый процессор"
  GENERIC "Тест по информатике"
  COMMENT "Тест о текстовом процессоре"
  SUMMARY "school quiz on the word processor: editing, formatting, toolbars, drawing"
  KEYWORDS "тест;викторина;информатика;информатике;текстовый процессор;текстовый редактор;Word;форматирование;quiz;test;word processor;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later AND CC0-1.0")
quiz_desktop_program(quiz-spelling
  NAME "Тест «Орфография»"
  SHORT "Орфография"
  GENERIC "Тест по русскому языку"
  COMMENT "Тест по орфографии с оценкой от 2 до 5"
  SUMMARY "school quiz on Russian spelling and grammar, with a school mark"
  KEYWORDS "тест;викторина;русский язык;русскому языку;орфография;правописание;грамматика;quiz;test;Russian;spelling;grammar;"
  CATEGORIES "Education;Languages;"
  LICENSE "GPL-3.0-or-later AND CC0-1.0")
quiz_desktop_program(quiz-keyboard
  NAME "Тест «Клавиатура»"
  SHORT "Клавиатура"
  GENERIC "Тест по информатике"
  COMMENT "Тест о клавишах клавиатуры и их назначении"
  SUMMARY "school quiz on the keys of the keyboard and what each is for"
  KEYWORDS "тест;викторина;информатика;информатике;клавиатура;клавиша;quiz;test;keyboard;keys;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-hardware
  NAME "Тест «Устройство компьютера»"
  SHORT "Устройство ПК"
  GENERIC "Тест по информатике"
  COMMENT "Тест об устройстве компьютера и файлах"
  SUMMARY "school quiz on PC hardware and the file system"
  KEYWORDS "тест;викторина;информатика;информатике;устройство компьютера;устройства;файловая система;путь;quiz;test;hardware;file system;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-algorithms
  NAME "Тест «Модели и алгоритмы»"
  SHORT "Модели и алгоритмы"
  GENERIC "Тест по информатике"
  COMMENT "Тест об информационных моделях и алгоритмах"
  SUMMARY "school quiz on information models and algorithms"
  KEYWORDS "тест;викторина;информатика;информатике;модель;моделирование;алгоритм;quiz;test;models;algorithms;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-spreadsheet
  NAME "Тест «Электронные таблицы»"
  SHORT "Электронные таблицы"
  GENERIC "Тест по информатике"
  COMMENT "Тест о работе с электронными таблицами"
  SUMMARY "school quiz on the spreadsheet program"
  KEYWORDS "тест;викторина;информатика;информатике;электронная таблица;электронные таблицы;Excel;quiz;test;spreadsheet;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-safety
  NAME "Тест «Техника безопасности»"
  SHORT "Техника безопасности"
  GENERIC "Тест по информатике"
  COMMENT "Тест о безопасности в компьютерном классе"
  SUMMARY "school quiz on the safety rules of the computer class"
  KEYWORDS "тест;викторина;информатика;информатике;безопасность;техника безопасности;охрана труда;компьютерный класс;quiz;test;safety;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-information
  NAME "Тест «Информация»"
  SHORT "Информация"
  GENERIC "Тест по информатике"
  COMMENT "Тест об информации и видах работы с ней"
  SUMMARY "school quiz on information and the kinds of work with it"
  KEYWORDS "тест;викторина;информатика;информатике;информация;работа с информацией;quiz;test;information;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
quiz_desktop_program(quiz-computing
  NAME "Тест «Информационные процессы»"
  SHORT "Обработка информации"
  GENERIC "Тест по информатике"
  COMMENT "Тест об информационных процессах и ЭВМ"
  SUMMARY "school quiz on information processes and the basics of computing hardware"
  KEYWORDS "тест;викторина;информатика;информатике;информационные процессы;вычислительная техника;компьютер;quiz;test;computing;"
  CATEGORIES "Education;ComputerScience;"
  LICENSE "GPL-3.0-or-later")
