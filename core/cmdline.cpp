#include "core/cmdline.h"

void TOUCmdLine::SetArgs(const std::string& ExeName, const TOUArrayOfString& Args)
{
    exeName_ = ExeName;
    args_ = Args;
}

int32_t TOUCmdLine::Find(char Short, const std::string& LongName, std::string& Value) const
{
    Value.clear();
    for (size_t i = 0; i < args_.size(); ++i) {
        const std::string& a = args_[i];
        std::string body;
        if (a.size() > 2 && a[0] == '-' && a[1] == '-') {
            if (LongName.empty()) continue;
            body = a.substr(2);
            const size_t eq = body.find('=');
            if (body.substr(0, eq) != LongName) continue;
            if (eq != std::string::npos) {
                Value = body.substr(eq + 1);
                return static_cast<int32_t>(i);
            }
        } else if (a.size() >= 2 && a[0] == '-' && a[1] != '-') {
            if (Short == 0 || a[1] != Short || (a.size() > 2 && a[2] != '=')) continue;
            if (a.size() > 2) {
                Value = a.substr(3);
                return static_cast<int32_t>(i);
            }
        } else {
            continue;
        }
        if (i + 1 < args_.size() && (args_[i + 1].empty() || args_[i + 1][0] != '-')) Value = args_[i + 1];
        return static_cast<int32_t>(i);
    }
    return -1;
}

bool TOUCmdLine::HasOption(const std::string& LongName) const { return HasOption(0, LongName); }

bool TOUCmdLine::HasOption(char Short, const std::string& LongName) const
{
    std::string value;
    return Find(Short, LongName, value) >= 0;
}

std::string TOUCmdLine::GetOptionValue(const std::string& LongName) const { return GetOptionValue(0, LongName); }

std::string TOUCmdLine::GetOptionValue(char Short, const std::string& LongName) const
{
    std::string value;
    Find(Short, LongName, value);
    return value;
}

TOUCmdLine& AppCmdLine()
{
    static TOUCmdLine cmdLine;
    return cmdLine;
}
