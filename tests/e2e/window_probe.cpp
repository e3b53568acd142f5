// The program's window as app/main.cpp builds it, for tests that drive it through a real window system
// (an X server, or Wine's). It is never installed. It keeps its journals in the folder it is given,
// presets the Numbering page's folder, can slow every rename of the file-system layer, and says on
// standard output, one line each, where a test has to click and what the window showed:
//
//   ready <x> <y>                    the window is shown; "开始重命名" lies at (x, y) of the window's client area
//   dialog <title> <x> <y>           a progress dialog is on the screen; "取消" lies at (x, y) of its client area
//   phase <text>                     the dialog names another phase
//   dialog_closed                    the progress dialog is gone
//   box <kind>|<title>|<text>        a box the page showed, its line breaks written as \n
//   focus <name>                     the keyboard focus moved to the widget of this accessible name
//
// Boxes are printed instead of shown, so that nothing waits for an answer. Positions are in the window
// system's pixels, with Qt's scale left at 1.
//
//   window_probe --journals DIR [--folder DIR] [--operation-delay-us N]
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "app/file_renamer_app.h"
#include "app/qt_translations.h"
#include "engine/testing/operation_delay.h"
#include "gui/dialogs.h"
#include "gui/qt_text.h"
#include "pages/numbering/numbering_page.h"

namespace {

void say(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

QString position_in_window(const QWidget& widget) {
    const QPoint centre = widget.mapTo(widget.window(), widget.rect().center());
    return QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y());
}

class PrintingDialogs final : public Dialogs {
public:
    void information(const QString& title, const QString& text) override { print("information", title, text); }
    void warning(const QString& title, const QString& text) override { print("warning", title, text); }
    void error(const QString& title, const QString& text) override { print("error", title, text); }
    std::optional<int> ask(const QString& title, const QString& text, const QStringList&) override {
        print("question", title, text);
        return std::nullopt;
    }
    std::optional<QString> pick_folder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> pick_file(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> pick_save_file(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<Choice> choose(const QString&, const QString&, const QStringList&, const QString&, Choice) override {
        return std::nullopt;
    }

private:
    static void print(const char* kind, const QString& title, const QString& text) {
        QString flat = text;
        flat.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        say(QStringLiteral("box %1|%2|%3").arg(QString::fromLatin1(kind), title, flat));
    }
};

QPushButton* button_named(const QWidget& page, const QString& accessible_name) {
    for (auto* button : page.findChildren<QPushButton*>()) {
        if (button->accessibleName() == accessible_name) return button;
    }
    return nullptr;
}

// Watches for the progress dialog from a timer of its own, which the work's event loop keeps turning.
class DialogWatch {
public:
    DialogWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(10);
    }

private:
    void look() {
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("progress_dialog") && w->isVisible()) dialog = w;
        }
        if (dialog != dialog_) {
            if (dialog_announced_) say(QStringLiteral("dialog_closed"));
            dialog_ = dialog;
            dialog_announced_ = false;
            phase_.clear();
        }
        if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
        if (!dialog_announced_) {
            const auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("progress_cancel"));
            say(QStringLiteral("dialog %1 %2").arg(dialog->windowTitle(), position_in_window(*cancel)));
            dialog_announced_ = true;
        }
        const auto* phase = dialog->findChild<QLabel*>(QStringLiteral("progress_phase"));
        if (phase->text() != phase_) {
            phase_ = phase->text();
            say(QStringLiteral("phase ") + phase_);
        }
    }

    QTimer timer_;
    QPointer<QWidget> dialog_;
    bool dialog_announced_ = false;
    QString phase_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorvane-file-renamer"));
    install_qt_chinese_translations(application);

    QCommandLineParser parser;
    const QCommandLineOption journals(QStringLiteral("journals"), QStringLiteral("journal folder"),
                                      QStringLiteral("dir"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Numbering folder"),
                                    QStringLiteral("dir"));
    const QCommandLineOption delay(QStringLiteral("operation-delay-us"), QStringLiteral("pacing"),
                                   QStringLiteral("us"));
    parser.addOptions({journals, folder, delay});
    parser.process(application);
    if (!parser.isSet(journals)) {
        std::fputs("window_probe: --journals DIR is required\n", stderr);
        return 2;
    }
    engine::fs::testing::set_operation_delay(std::chrono::microseconds(parser.value(delay).toLongLong()));

    QMainWindow window;
    FileRenamerApp app(&window);
    app.set_dialogs(std::make_unique<PrintingDialogs>());
    app.set_journal_folder(path_from_qstring(parser.value(journals)));
    NumberingPage* page = app.numbering_page();
    if (parser.isSet(folder)) {
        page->findChild<QLineEdit*>(QStringLiteral("t1_entry"))->setText(parser.value(folder));
        page->refresh();
    }
    window.show();
    QTimer::singleShot(0, &window, [&app] { app.offer_recovery(); });

    const QPushButton* start = button_named(*page, QStringLiteral("开始重命名"));
    QTimer ready;
    QObject::connect(&ready, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed()) return;
        ready.stop();
        say(QStringLiteral("ready ") + position_in_window(*start));
    });
    ready.start(10);
    QObject::connect(&application, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (now) say(QStringLiteral("focus ") + now->accessibleName());
    });
    const DialogWatch watch;
    return QApplication::exec();
}
