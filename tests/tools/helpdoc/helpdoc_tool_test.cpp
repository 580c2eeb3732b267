// The help builder must fail loudly on a source it cannot render fully, so a
// typo in a picture name breaks the build instead of shipping a gap.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// One fixture run: the base name of an HTML source under the fixtures folder, and whether the tool
// must exit with zero and leave a PDF behind.
struct ToolCase {
  const char* source;
  bool succeeds;
};

// Lets googletest print a failing case as its source name rather than as the struct's raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.source; }

class HelpdocTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(HelpdocTool, WritesPdfOnlyForACompleteSource) {
  const ToolCase& c = GetParam();
  const QString out = QStringLiteral(HELPDOC_SCRATCH "/%1.pdf").arg(c.source);
  // Deletes any PDF from an earlier run, so the existence check at the end sees only what this run
  // wrote.
  QFile::remove(out);

  QProcess tool;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the Qt tool render with no display attached.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tool.setProcessEnvironment(env);
  tool.start(QStringLiteral(VANTREL_HELPDOC_TOOL),
             {QStringLiteral("--font-dir"), QStringLiteral(VANTREL_DEJAVU_DIR),
              QStringLiteral(HELPDOC_FIXTURES "/%1.html").arg(c.source), out});
  ASSERT_TRUE(tool.waitForFinished(60000));
  ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit) << "the tool crashed";

  // Exit code zero must match the expected success; stderr is printed when it does not, to show
  // why.
  EXPECT_EQ(tool.exitCode() == 0, c.succeeds) << tool.readAllStandardError().toStdString();
  EXPECT_EQ(QFile::exists(out), c.succeeds);
}

// The lambda names each instance by its source, for example
// Sources/HelpdocTool.WritesPdfOnlyForACompleteSource/missing_picture.
INSTANTIATE_TEST_SUITE_P(Sources, HelpdocTool,
                         ::testing::Values(ToolCase{"good", true},
                                           ToolCase{"missing_picture", false},
                                           ToolCase{"broken_picture", false}),
                         [](const auto& info) { return std::string(info.param.source); });

}  // namespace
