/*
 * Runs the window process that the benchmark measures, printing a timestamped line for each thing
 * worth timing. Event filters report paints just before they happen, and the application's
 * notify() reports events that hold the GUI thread for long. One mode loads a folder into the real
 * window after it is exposed and keeps running; the other builds a real or bare window, reports
 * its first paint and quits. Lines go through one function that flushes, so the reader at the
 * other end gets them at once.
 */
#include "bench/typing_window.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include "app/file_renamer_app.h"
#include "app/qt_translations.h"
#include "app/window_size.h"
#include "pages/numbering/numbering_page.h"
#include "tests/support/recording_dialogs.h"

namespace {

// The same steady clock as monotonic_ns() in the driving process, so that times from both sides
// can be subtracted.
long long now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void say(const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    // Standard output to a pipe is buffered in blocks; without the flush, lines would sit here and
    // reach the driver late.
    std::fflush(stdout);
}

void say_at(const char* what, long long t, const QString& rest = {}) {
    say(QStringLiteral("%1 %2%3").arg(QLatin1String(what)).arg(t).arg(rest.isEmpty() ? QString() : " " + rest));
}

// Calls back when the watched widget is about to paint: what it paints is what it holds at that moment.
class PaintWatch final : public QObject {
public:
    // The watched widget becomes the parent, so the filter is deleted with it and needs no other
    // owner.
    PaintWatch(QObject* watched, std::function<void()> on_paint) : QObject(watched), on_paint_(std::move(on_paint)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) on_paint_();
        // The event is passed on, not swallowed, so the widget still paints.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> on_paint_;
};

// Says which events held the GUI thread up: time spent in each outermost delivery.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        // Events sent from within a handler are already part of the outer delivery's time; timing
        // them too would count the same stall twice.
        if (depth_ > 0) return QApplication::notify(receiver, event);
        ++depth_;
        const long long start = now_ns();
        const QEvent::Type type = event->type();
        const bool done = QApplication::notify(receiver, event);
        const long long took = now_ns() - start;
        --depth_;
        // The threshold is 20 ms in nanoseconds. A delivery of 35,000,000 ns is reported as 35000,
        // in microseconds, followed by the event type's number.
        if (took > 20'000'000) say_at("stall", start, QStringLiteral("%1 %2").arg(took / 1000).arg(int(type)));
        return done;
    }

private:
    int depth_ = 0;
};

// The new name in the first line of the preview on screen that pairs a name with one.
QString first_new_name(const QListView& view) {
    const QModelIndex top = view.indexAt(QPoint(2, 2));
    if (!top.isValid()) return {};
    const QAbstractItemModel& model = *view.model();
    // Looks at no more than five rows from the top visible one, as the first may be a line without
    // an arrow.
    for (int row = top.row(); row < std::min(top.row() + 5, model.rowCount()); ++row) {
        const QString line = model.index(row, 0).data().toString();
        const qsizetype arrow = line.indexOf(QStringLiteral("  →  "));
        // The separator is five characters long: two spaces, the arrow, two spaces. The name is
        // taken up to the next space, so "a.jpg  →  001.jpg" gives "001.jpg".
        if (arrow >= 0) return line.mid(arrow + 5).section(QLatin1Char(' '), 0, 0);
    }
    return {};
}

// Runs `once_shown` as soon as the window is on the screen.
void when_exposed(QWidget& window, std::function<void()> once_shown) {
    auto* timer = new QTimer(&window);
    QObject::connect(timer, &QTimer::timeout, &window, [timer, &window, once_shown = std::move(once_shown)] {
        // The native window handle is null until the window has been created, and exposure comes
        // later still, so both are asked for at each tick.
        if (!window.windowHandle() || !window.windowHandle()->isExposed()) return;
        // Stopped before the callback, so that events handled inside it cannot start it a second
        // time.
        timer->stop();
        once_shown();
    });
    timer->start(5);
}

int typing(TimedApplication& application, const QString& folder) {
    QApplication::setApplicationName(QStringLiteral("qorvane-file-renamer"));
    install_qt_chinese_translations(application);
    QMainWindow window;
    FileRenamerApp app(&window);
    app.set_dialogs(std::make_unique<RecordingDialogs>());
    NumberingPage& page = *app.numbering_page();
    auto* entry = page.findChild<QLineEdit*>(QStringLiteral("t1_entry"));
    auto* prefix = page.findChild<QLineEdit*>(QStringLiteral("t1_prefix"));
    auto* preview = page.findChild<QListView*>(QStringLiteral("t1_preview"));
    new PaintWatch(prefix, [prefix] { say_at("field", now_ns(), prefix->text()); });
    QString shown;
    // A list view draws its items in its viewport, so the paint events to watch arrive there and
    // not at the view itself.
    new PaintWatch(preview->viewport(), [&] {
        const QString name = first_new_name(*preview);
        // Repaints that leave the name unchanged say nothing. `shown` starts empty, so an empty
        // preview is not reported at first either.
        if (name == shown) return;
        shown = name;
        say_at("preview", now_ns(), name);
    });
    window.show();
    when_exposed(window, [&] {
        const QPoint centre = prefix->mapToGlobal(prefix->rect().center());
        // Said before the load, since the position is only meaningful once the window is on the
        // screen, and the driver needs it to aim at the field.
        say(QStringLiteral("ready %1 %2").arg(centre.x()).arg(centre.y()));
        entry->setText(folder);
        say_at("load", now_ns());
        page.refresh();
    });
    return QApplication::exec();
}

int first_paint(const QString& kind, const QString& folder) {
    QApplication::setApplicationName(QStringLiteral("qorvane-file-renamer"));
    QMainWindow window;
    // Declared after the window, so it is destroyed before the window it was built on.
    std::unique_ptr<FileRenamerApp> app;
    QTabWidget* tabs = nullptr;
    if (kind == QStringLiteral("real")) {
        install_qt_chinese_translations(*qApp);
        app = std::make_unique<FileRenamerApp>(&window);
        tabs = app->nb;
        if (!folder.isEmpty()) {
            app->numbering_page()->findChild<QLineEdit*>(QStringLiteral("t1_entry"))->setText(folder);
            app->numbering_page()->refresh();
        }
    } else {
        // The baseline to set against the real window: the same kind of tab widget with three
        // empty pages. Any kind other than "real" ends up here.
        tabs = new QTabWidget(&window);
        for (const char* title : {"按前缀+数字重命名", "自定义批量重命名", "Excel 批量重命名"})
            tabs->addTab(new QWidget(tabs), QString::fromUtf8(title));
        window.setCentralWidget(tabs);
        window.resize(full_window_size);
    }
    say_at("built", now_ns());
    bool painted = false;
    new PaintWatch(tabs, [&] {
        if (painted) return;
        painted = true;
        say_at("painted", now_ns());
        // Quitting through the event loop lets the current paint finish first; the time above was
        // taken before it began.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    window.show();
    // Queued, so it runs only once exec() is handling events, not ahead of show().
    if (app) QTimer::singleShot(0, &window, [&] { app->offer_recovery(); });
    return QApplication::exec();
}

}  // namespace

int run_typing_window(int argc, char** argv, const std::vector<std::string>& arguments) {
    // Comes before the application object, so that the time Qt takes to start falls between
    // "started" and "built".
    say_at("started", now_ns());
    TimedApplication application(argc, argv);
    const QString mode = QString::fromStdString(arguments.at(0));
    // The second argument is the folder with --typing, but the kind of window in the other mode,
    // where the folder comes third.
    const QString value = arguments.size() > 1 ? QString::fromStdString(arguments[1]) : QString();
    if (mode == QStringLiteral("--typing")) return typing(application, value);
    const QString folder = arguments.size() > 2 ? QString::fromStdString(arguments[2]) : QString();
    return first_paint(value, folder);
}
