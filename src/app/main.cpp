#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glimora Pro"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Glimora Pro"));
    window.setMinimumSize(1000, 640);
    window.resize(1400, 880);
    window.show();
    return app.exec();
}
