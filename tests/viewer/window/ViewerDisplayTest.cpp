// The viewer started as a user starts it on a desktop: on an X display that cannot be reached,
// and on a real X server (Xvfb), whose screen is grabbed.
#include "XDisplayGrab.h"

#include <bvad/BvGiInk.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr int kStartMs = 30000;

// The viewer's environment: Qt chooses its platform itself, as on a desktop.
QProcessEnvironment desktopEnvironment(const QTemporaryDir& folder, const QString& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
  return environment;
}

QStringList viewerArguments(const QTemporaryDir& folder) {
  return {QStringLiteral("--settings"), folder.filePath(QStringLiteral("settings.ini"))};
}

// Runs the viewer's script mode to make a drawing with a few lines in it.
void makeDrawing(const QTemporaryDir& folder, const QString& drawing) {
  QFile script(folder.filePath(QStringLiteral("make.bvs")));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("LINE\n0,0\n100,0\n100,60\n0,60\n0,0\n\nCIRCLE\n50,30\n20\n@saveas " +
               drawing.toUtf8() + "\n");
  script.close();
  QProcess viewer;
  QStringList arguments = viewerArguments(folder);
  arguments << QStringLiteral("--script") << script.fileName();
  viewer.start(QStringLiteral(QXN_VIEWER), arguments);
  ASSERT_TRUE(viewer.waitForFinished(kStartMs));
  ASSERT_EQ(viewer.exitCode(), 0) << viewer.readAllStandardError().toStdString();
}

// The share of the picture's pixels that pass test.
template <typename Test>
double shareOf(const QImage& image, Test test) {
  qsizetype passed = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      passed += test(image.pixel(x, y)) ? 1 : 0;
  return static_cast<double>(passed) / (static_cast<double>(image.width()) * image.height());
}

// The window's model space is dark unless the settings say otherwise.
bool isDarkPaper(QRgb pixel) {
  const BvGiRgb paper = bvgiPaperOf(BvGiBackground::kDark);
  return pixel == qRgb(paper.red, paper.green, paper.blue);
}

}  // namespace

// DISPLAY names a display with no server: one line says so, the command line comes from
// standard input as without a display, and the end of the input ends the viewer normally.
TEST(ViewerDisplay, UnreachableDisplayFallsBackToTheTerminal) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcess viewer;
  viewer.setProcessEnvironment(desktopEnvironment(folder, QStringLiteral(":187")));
  viewer.start(QStringLiteral(QXN_VIEWER), viewerArguments(folder));
  ASSERT_TRUE(viewer.waitForStarted(kStartMs));
  viewer.write("LINE\n0,0\n1,1\n\n");
  viewer.closeWriteChannel();
  ASSERT_TRUE(viewer.waitForFinished(kStartMs));
  const std::string err = viewer.readAllStandardError().toStdString();
  const std::string out = viewer.readAllStandardOutput().toStdString();
  EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit) << err;
  EXPECT_EQ(viewer.exitCode(), 0) << err;
  EXPECT_EQ(err, "bvviewer: cannot open the display \":187\"; using the terminal's command line\n");
  EXPECT_NE(out.find("Specify next point"), std::string::npos) << out;
}

// On a real X server the viewer opens its window with the drawing; the window is grabbed, then
// closed.
TEST(ViewerDisplay, OpensItsWindowOnAnXServer) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  ASSERT_FALSE(xvfb.isEmpty()) << "Xvfb is missing: scripts/setup.sh installs it";
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString drawing = folder.filePath(QStringLiteral("plan.dwg"));
  makeDrawing(folder, drawing);

  // Xvfb picks a free display and prints its number.
  QProcess server;
  server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x960x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  ASSERT_TRUE(server.waitForStarted(kStartMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.canReadLine(); }, kStartMs));
  const QString display = QLatin1Char(':') + QString::fromUtf8(server.readLine()).trimmed();

  QProcess viewer;
  viewer.setProcessEnvironment(desktopEnvironment(folder, display));
  viewer.start(QStringLiteral(QXN_VIEWER), viewerArguments(folder) << drawing);
  ASSERT_TRUE(viewer.waitForStarted(kStartMs));
  // The window is mapped before it is painted: its picture is taken once the paper shows.
  std::optional<XWindowShot> shot;
  const bool shown = QTest::qWaitFor(
      [&] {
        shot = grabTopWindow(display.toStdString(), "plan.dwg - bvviewer");
        return shot.has_value() && shareOf(shot->image, isDarkPaper) > 0.3;
      },
      kStartMs);
  // Closed as a user closes it, the window ends the viewer as the end of a script does.
  const bool closed = closeTopWindow(display.toStdString(), "plan.dwg - bvviewer");
  if (!closed || !viewer.waitForFinished(kStartMs))
    viewer.kill();
  viewer.waitForFinished(kStartMs);
  server.terminate();
  server.waitForFinished(kStartMs);
  const std::string said = viewer.readAllStandardError().toStdString();
  ASSERT_TRUE(shown) << (shot ? "the window never showed the paper" : "no window titled so")
                     << "; the viewer said: " << said;

  EXPECT_TRUE(closed);
  EXPECT_EQ(viewer.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(viewer.exitCode(), 0) << said;
  QDir().mkpath(QStringLiteral(QXN_SCREENSHOT_DIR));
  EXPECT_TRUE(shot->image.save(QStringLiteral(QXN_SCREENSHOT_DIR "/xvfb-window.png")));
  EXPECT_GE(shot->image.width(), 640);
  // The canvas shows the drawing: colour 7 draws light lines on the dark paper.
  EXPECT_GT(shareOf(shot->image, [](QRgb pixel) { return qGray(pixel) > 200; }), 0.001);
}
