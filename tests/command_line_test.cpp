#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = app::CommandLine::Action;

struct Case {
  QStringList arguments;
  Action action;
  const char* error;  // the one line, for errors
};

TEST(CommandLine, ParsesEveryForm) {
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{QStringLiteral("--help")}, Action::Help, ""},
      {{QStringLiteral("-h")}, Action::Help, ""},
      {{QStringLiteral("-help")}, Action::Help, ""},
      {{QStringLiteral("--version")}, Action::Version, ""},
      {{QStringLiteral("-v")}, Action::Version, ""},
      {{QStringLiteral("--help"), QStringLiteral("--version")}, Action::Help, ""},
      {{QStringLiteral("--bogus")}, Action::Error, "nieznana opcja „--bogus”"},
      {{QStringLiteral("-x")}, Action::Error, "nieznana opcja „-x”"},
      // A wrong option counts even beside --help.
      {{QStringLiteral("--help"), QStringLiteral("--bogus")}, Action::Error, "nieznana opcja „--bogus”"},
      {{QStringLiteral("plik.txt")}, Action::Error, "zbędny argument „plik.txt”"},
      {{QStringLiteral("--"), QStringLiteral("--help")}, Action::Error, "zbędny argument „--help”"},
  };
  for (const Case& c : cases) {
    const app::CommandLine got = app::parseCommandLine(QStringList{QStringLiteral("lumora")} + c.arguments);
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.error, QString::fromUtf8(c.error));
    EXPECT_FALSE(got.error.contains(QLatin1Char('\n')));
  }
}

TEST(CommandLine, HelpListsEveryOptionInPolish) {
  const QString help = app::helpText();
  EXPECT_TRUE(help.startsWith(QStringLiteral("Użycie: lumora [opcje]\n")));
  for (const char* option : {"-h, --help", "-v, --version"}) {
    EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
  }
  EXPECT_FALSE(help.contains(QLatin1String("Usage"))) << "Qt's English headings";
  EXPECT_EQ(app::versionText(), QStringLiteral("lumora 1.0.0\n"));
}

}  // namespace
