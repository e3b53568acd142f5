#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "gui/dialogs.h"

// Records every box instead of showing it and answers pickers from a script (an empty answer cancels).
class RecordingDialogs final : public Dialogs {
public:
    struct Box {
        QString kind;  // "information", "warning", "error" or "question"
        QString title;
        QString text;
    };
    struct Picker {
        QString kind;  // "folder", "file" or "save"
        QString title;
        QString filter;
        QString start;
    };

    struct ChoiceAsked {
        QString title;
        QString text;
        QStringList options;
        QString check_text;
        Choice initial;
    };

    std::vector<Box> boxes;
    std::vector<Picker> pickers;
    std::vector<ChoiceAsked> choices_asked;
    std::deque<std::optional<QString>> answers;
    // Answers to questions, by button index; an empty answer closes the box without a choice.
    std::deque<std::optional<int>> choices;
    // Answers to choice boxes; an empty answer (or none left) cancels.
    std::deque<std::optional<Choice>> chosen;

    void information(const QString& title, const QString& text) override {
        boxes.push_back({"information", title, text});
    }
    void warning(const QString& title, const QString& text) override { boxes.push_back({"warning", title, text}); }
    void error(const QString& title, const QString& text) override { boxes.push_back({"error", title, text}); }
    std::optional<int> ask(const QString& title, const QString& text, const QStringList&) override {
        boxes.push_back({"question", title, text});
        return next_choice();
    }

    std::optional<QString> pick_folder(const QString& title, const QString& start) override {
        pickers.push_back({"folder", title, {}, start});
        return next_answer();
    }
    std::optional<QString> pick_file(const QString& title, const QString& filter, const QString& start) override {
        pickers.push_back({"file", title, filter, start});
        return next_answer();
    }
    // As the real save picker does, an answer that names an existing file is put to the user first, as a
    // question answered from `choices`: 0 replaces the file; anything else goes back to the picker, which
    // takes the next answer.
    std::optional<QString> pick_save_file(const QString& title, const QString& filter, const QString& start) override {
        pickers.push_back({"save", title, filter, start});
        while (std::optional<QString> answer = next_answer()) {
            if (!QFileInfo::exists(*answer)) return answer;
            boxes.push_back({"question", title, *answer + " 已存在。\n要替换它吗？"});
            if (next_choice() == 0) return answer;
        }
        return std::nullopt;
    }

    std::optional<Choice> choose(const QString& title, const QString& text, const QStringList& options,
                                 const QString& check_text, Choice initial) override {
        choices_asked.push_back({title, text, options, check_text, initial});
        std::optional<Choice> answer;
        if (!chosen.empty()) {
            answer = chosen.front();
            chosen.pop_front();
        }
        return answer;
    }

private:
    std::optional<int> next_choice() {
        std::optional<int> choice;
        if (!choices.empty()) {
            choice = choices.front();
            choices.pop_front();
        }
        return choice;
    }

    std::optional<QString> next_answer() {
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};
