use std::collections::HashMap;
use std::fmt;

const MAX_UNITS: usize = 64;

#[derive(Debug, Clone, PartialEq)]
pub struct Unit {
    pub name: String,
    pub factor: f64,
}

impl fmt::Display for Unit {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "{} (x{:.3})", self.name, self.factor)
    }
}

pub fn parse_table(text: &str) -> Result<HashMap<String, Unit>, String> {
    let mut units = HashMap::new();
    for (n, line) in text.lines().enumerate() {
        let parts: Vec<&str> = line.split('=').map(str::trim).collect();
        if parts.len() != 2 {
            return Err(format!("line {}: expected name = factor", n + 1));
        }
        let factor = parts[1].parse::<f64>().map_err(|e| e.to_string())?;
        units.insert(parts[0].to_owned(), Unit { name: parts[0].into(), factor });
    }
    if units.len() > MAX_UNITS {
        return Err("too many units".to_string());
    }
    Ok(units)
}
