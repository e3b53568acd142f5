#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <QString>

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

    std::vector<Box> boxes;
    std::vector<Picker> pickers;
    std::deque<std::optional<QString>> answers;
    // Answers to questions, by button index; an empty answer closes the box without a choice.
    std::deque<std::optional<int>> choices;

    void information(const QString& title, const QString& text) override {
        boxes.push_back({"information", title, text});
    }
    void warning(const QString& title, const QString& text) override { boxes.push_back({"warning", title, text}); }
    void error(const QString& title, const QString& text) override { boxes.push_back({"error", title, text}); }
    std::optional<int> ask(const QString& title, const QString& text, const QStringList&) override {
        boxes.push_back({"question", title, text});
        std::optional<int> choice;
        if (!choices.empty()) {
            choice = choices.front();
            choices.pop_front();
        }
        return choice;
    }

    std::optional<QString> pick_folder(const QString& title, const QString& start) override {
        pickers.push_back({"folder", title, {}, start});
        return next_answer();
    }
    std::optional<QString> pick_file(const QString& title, const QString& filter, const QString& start) override {
        pickers.push_back({"file", title, filter, start});
        return next_answer();
    }
    std::optional<QString> pick_save_file(const QString& title, const QString& filter, const QString& start) override {
        pickers.push_back({"save", title, filter, start});
        return next_answer();
    }

private:
    std::optional<QString> next_answer() {
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer.swap(answers.front());
            answers.pop_front();
        }
        return answer;
    }
};
