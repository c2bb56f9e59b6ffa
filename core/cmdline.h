#pragma once
// The program's command line: the program file and its options, asked for by
// name.
//
// Accepted forms: "--name=value", "--name value", "-c=value", "-c value"
// (c one character). A value is taken from the next argument only when that
// argument does not begin with "-". Names are compared exactly. When an
// option is given more than once, the first one counts.

#include <string>

#include "core/types.h"

class TOUCmdLine {
public:
    // ExeName: the program file's path; Args: the arguments after it.
    void SetArgs(const std::string& ExeName, const TOUArrayOfString& Args);

    const std::string& ExeName() const { return exeName_; }
    const TOUArrayOfString& Args() const { return args_; }

    // The long option is present (with or without a value).
    bool HasOption(const std::string& LongName) const;
    // The short or the long option is present; Short 0 means none.
    bool HasOption(char Short, const std::string& LongName) const;
    // The option's value; empty when absent or given without one.
    std::string GetOptionValue(const std::string& LongName) const;
    std::string GetOptionValue(char Short, const std::string& LongName) const;

private:
    // Index of the first argument naming the option; -1 when none. Value is
    // the option's value.
    int32_t Find(char Short, const std::string& LongName, std::string& Value) const;

    std::string exeName_;
    TOUArrayOfString args_;
};

// The program's command line; the program sets it at start.
TOUCmdLine& AppCmdLine();
