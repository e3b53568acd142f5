/*
 * Opens a Qt window with Chinese text and a button that rewrites it, then runs the event loop
 * until the window is closed or a timer ends the program, with an exit code that tells whether a
 * requested picture was saved.
 */
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// hello_window [--grab FILE] [--quit-after MS]
// --grab saves the window as the program itself draws it: the offscreen platform has no screen
// to take a picture of.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString grab_file;
    int quit_after_ms = 0;
    const QStringList args = app.arguments();
    // Stopping one short of the end keeps args[i + 1] valid, so an option given last without a
    // value is ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--grab") grab_file = args[i + 1];
        if (args[i] == "--quit-after") quit_after_ms = args[i + 1].toInt();
    }

    QMainWindow window;
    window.setWindowTitle("文件批量重命名 · Windows 试验");
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* label = new QLabel("你好", central);
    QFont big = label->font();
    big.setPointSize(28);
    label->setFont(big);
    auto* button = new QPushButton("点我", central);
    QObject::connect(button, &QPushButton::clicked, label, [label] { label->setText("已点击：你好，世界"); });
    layout->addWidget(label);
    layout->addWidget(button);
    window.setCentralWidget(central);
    window.resize(420, 220);
    window.show();

    if (!grab_file.isEmpty()) {
        // The timer fires only inside exec() below, once the window has had half a second to be
        // laid out; a --quit-after shorter than that ends the program with no picture.
        QTimer::singleShot(500, &window, [&] {
            const bool saved = window.grab().save(grab_file);
            app.exit(saved ? 0 : 1);
        });
    }
    if (quit_after_ms > 0) QTimer::singleShot(quit_after_ms, &app, [&] { app.exit(0); });
    return app.exec();
}
